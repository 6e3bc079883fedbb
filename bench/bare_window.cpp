// The floor of the start and of memory: a window of the game's size that shows one red frame until it is told to end.

#include <SDL.h>

#include "runtime/display/Stage.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          runtime::Stage::kWidth, runtime::Stage::kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    SDL_SetRenderDrawColor(renderer, 255, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_Event event{};
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    SDL_Quit();
}
