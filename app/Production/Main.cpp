/*
 * Starts the game under the production build's command and flavour.
 */
#include "app/Play.h"

int main(int argumentCount, char** arguments) {
    return App::Play("grumkin-math", "production", argumentCount, arguments);
}
