#include <exception>
#include <iostream>

#include "app/headless/EngineDemo.h"

int main() {
    try {
        return orbitra::demo::runEngineDemo(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
    }
}
