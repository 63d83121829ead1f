// The yardstick for start-up: the least that SDL needs to show one picture in a window like the app's.

#include <SDL.h>
#include <webp/decode.h>

#include <fstream>
#include <iterator>
#include <vector>

// Takes the path of a WebP picture as its argument and runs until it is closed or killed.
int main(int, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 768, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> webp(std::istreambuf_iterator<char>(file), {});
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = WebPDecodeBGRA(webp.data(), webp.size(), &width, &height);
    // Four bytes a pixel with the alpha ignored, which on a little-endian machine is the byte
    // order that the decoder writes.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Without rectangles the whole picture is stretched over the whole window.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Blocks between events, so the resting program takes no processor time.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
}
