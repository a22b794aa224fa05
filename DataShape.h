// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_DATASHAPE_H
#define DATA_DATASHAPE_H

/// \file
/// The shape of from_stream's format: where its text has one length, the
/// place of each of its characters and fields, made once for the format
/// that a thread reads with again and again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataChars.h"
#include "DataLayout.h"

namespace data_detail {

// A format that names the date by %Y, %m and %d, or %F, each once, among
// characters that match themselves, has a text of one length where each
// field is written with exactly its least digits: its shape. Where the
// text's digits stop at the end of each run of fields, from_stream reads
// the shape's text as it reads the format. The shape keeps the format's
// characters, to tell it from another.
template <class CharT> class LayoutShape {
public:
    // A character of the text that the format's character is.
    struct CharAt {
        std::size_t at;
        CharT c;
    };

    // The characters of a format that a shape keeps, its end included: a
    // longer format is no shape.
    static constexpr std::size_t kMostFormat = 32;
    // A text, and the character after it, at most: the format's
    // characters, and the digits of its year, month and day.
    static constexpr std::size_t kMostText = kMostFormat + kShapeSize;

    constexpr LayoutShape() = default;

    // The shape of format, or none.
    explicit LayoutShape(const CharT* format)
    {
        // The format with its end, or the first kMostFormat characters of a
        // longer one, which no format that begins with them has a shape.
        while (kept_ < kMostFormat && format[kept_] != CharT()) {
            format_[kept_] = format[kept_];
            ++kept_;
        }
        if (kept_ == kMostFormat) {
            return;
        }
        const CharT* const end = format + kept_;
        format_[kept_++] = CharT();
        Adder adder{*this};
        if (walkLayout(format, end, adder) == end && named_ == kNamesDate) {
            size_ += endsWithField_ ? 1 : 0;
            isShape_ = true;
        }
    }

    // Whether this is the shape of format, or tells that format has none.
    bool isOf(const CharT* format) const
    {
        // Two characters at a time: only the last one kept may be an end,
        // so a character of format that matches one before it has another
        // after it.
        using Traits = std::char_traits<CharT>;
        std::size_t i = 0;
        for (; i + 1 < kept_; i += 2) {
            if (!Traits::eq(format[i], format_[i]) || !Traits::eq(format[i + 1], format_[i + 1])) {
                return false;
            }
        }
        return kept_ != 0 && (i == kept_ || Traits::eq(format[i], format_[i]));
    }

    [[nodiscard]] bool isShape() const
    {
        return isShape_;
    }

    // The characters that the text and the one after it take.
    [[nodiscard]] std::size_t size() const
    {
        return size_;
    }

    // Whether the text ends with a field, which the character after it ends.
    [[nodiscard]] bool endsWithField() const
    {
        return endsWithField_;
    }

    // Reads the fields (year, month, day) from text, which has size()
    // characters: whether it is the shape's text, and the character after
    // it where a field ends it; otherwise fields are as they were.
    bool read(const CharT* text, std::array<std::int32_t, 3>& fields) const
    {
        for (std::size_t i = 0; i < charCount_; ++i) {
            if (!std::char_traits<CharT>::eq(text[chars_[i].at], chars_[i].c)) {
                return false;
            }
        }
        return !(endsWithField_ && isDecimal(text[size_ - 1])) &&
               readShapeFields(text, fieldsAt_, fields);
    }

private:
    // walkLayout's handler that adds each element of a layout to the shape,
    // and stops at one that makes it none.
    struct Adder {
        LayoutShape& shape;

        template <class LayoutChar> bool literal(LayoutChar c, Next /*next*/)
        {
            return shape.addChar(CharT(c));
        }

        bool conversion(const Conversion& conversion, char modifier, Next /*next*/)
        {
            return modifier == '\0' && conversion.read && shape.addConversion(conversion);
        }

        template <class LayoutChar> void unknown(LayoutChar /*letter*/) {}
    };

    bool addConversion(const Conversion& conversion)
    {
        if ((named_ & conversion.names) != 0) {
            return false;
        }
        if (conversion.readsAsText && conversion.field != Field::kIsoYear) {
            return addField(conversion);
        }
        switch (conversion.kind) {
        case Kind::kChar:
            return addChar(CharT(conversion.text[0]));
        case Kind::kLayout: {
            Adder adder{*this};
            return !conversion.localized &&
                   walkLayout(conversion.text, LayoutEnd(), adder) == LayoutEnd();
        }
        default:
            return false;
        }
    }

    // A character to match: no space, which matches any white space, and
    // no digit after a field, whose digits it would go on.
    bool addChar(CharT c)
    {
        if (isLayoutSpace(c) || (endsWithField_ && isDecimal(c)) || charCount_ == chars_.size() ||
            size_ == kMostText - 1) {
            return false;
        }
        chars_[charCount_++] = {size_++, c};
        endsWithField_ = false;
        return true;
    }

    // A field. Fields side by side split a run of digits from its end, each
    // but the first taking exactly its digits; in a run of exactly theirs,
    // the first takes exactly its own too.
    bool addField(const Conversion& conversion)
    {
        if (size_ + static_cast<std::size_t>(conversion.width) >= kMostText) {
            return false;
        }
        named_ |= conversion.names;
        const auto at = static_cast<std::ptrdiff_t>(size_);
        (conversion.field == Field::kYear    ? fieldsAt_.year
         : conversion.field == Field::kMonth ? fieldsAt_.month
                                             : fieldsAt_.day) = at;
        size_ += static_cast<std::size_t>(conversion.width);
        endsWithField_ = true;
        return true;
    }

    static bool isDecimal(CharT c)
    {
        return c >= CharT('0') && c <= CharT('9');
    }

    // What isOf compares.
    std::array<CharT, kMostFormat> format_{};
    std::size_t kept_ = 0;
    FieldsAt fieldsAt_{};
    std::array<CharAt, kMostFormat> chars_{};
    std::size_t charCount_ = 0;
    std::size_t size_ = 0;
    bool endsWithField_ = false;
    unsigned named_ = 0;
    bool isShape_ = false;
};

// The shape that this thread made last, and how many it has made: a read
// that calls out with a shape (a stream buffer's sgetn may read with
// from_stream too, and another format) reads by it only where no other
// shape has been made in the call.
template <class CharT> struct LastShape {
    LayoutShape<CharT> shape;
    std::size_t made = 0;
};

template <class CharT> LastShape<CharT>& lastShape()
{
    static thread_local LastShape<CharT> last;
    return last;
}

// The shape of format, as this thread made it the last time it read with
// format: made again only for another format.
template <class CharT> const LayoutShape<CharT>& shapeOf(const CharT* format)
{
    LastShape<CharT>& last = lastShape<CharT>();
    if (!last.shape.isOf(format)) {
        last.shape = LayoutShape<CharT>(format);
        ++last.made;
    }
    return last.shape;
}

} // namespace data_detail

#endif // DATA_DATASHAPE_H
