#include <stdio.h>

int main(void)
{
    return fputs("Dzien 22\n", stdout) == EOF || fflush(stdout) != 0;
}
