// The baseline of the terminal game's start-up: a C++ program that prints one line and ends.
#include <iostream>

int main()
{
    std::cout << "Menú Principal" << std::endl;
    return 0;
}
