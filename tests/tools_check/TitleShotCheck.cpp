// Says whether a screenshot of the game shows its title screen: the title's backdrop colour over
// most of the picture and its light lettering on it. Exit code 0 when it does, 1 when it does not.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qova_title_shot_check FILE.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot be read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return 1;
    // The backdrop is (0.36, 0.08, 0.24); the title's letters are near white.
    const int backdrop[3] = {92, 20, 61};
    long total = 0, onBackdrop = 0, light = 0;
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* p = row + 4 * x;
            ++total;
            if (std::abs(p[0] - backdrop[0]) <= 14 && std::abs(p[1] - backdrop[1]) <= 14 &&
                std::abs(p[2] - backdrop[2]) <= 14)
                ++onBackdrop;
            if (p[0] > 200 && p[1] > 190 && p[2] > 200) ++light;
        }
    }
    SDL_UnlockSurface(picture);
    const int w = picture->w, h = picture->h;
    SDL_FreeSurface(picture);
    const double backdropShare = total ? static_cast<double>(onBackdrop) / total : 0;
    const double lightShare = total ? static_cast<double>(light) / total : 0;
    std::printf("%s: %dx%d, %.1f%% title backdrop, %.2f%% light lettering\n", argv[1], w, h, backdropShare * 100,
                lightShare * 100);
    if (backdropShare < 0.4 || lightShare < 0.005) {
        std::fprintf(stderr, "%s does not show the title screen\n", argv[1]);
        return 1;
    }
    return 0;
}
