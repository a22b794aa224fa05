#include <iostream>

int main()
{
    std::cout << "Dzien 22\n";
}
