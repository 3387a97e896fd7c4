/*
 * Starts the shared application with Talsena as its edition.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    return App::Main(argc, argv, Config::GameType::Talsena);
}
