/*
 * Has SDL parse the WAV bytes in memory, and copies the samples into a Wave if they need no
 * conversion.
 */
#include "platform/sound/wav.h"

#include <SDL.h>

#include <cstring>

namespace platform {

std::optional<Wave> DecodeWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &decoded,
                        &size)) {
        return std::nullopt;
    }
    // Owned from here on, so that a rejected format frees SDL's memory too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size < sizeof(std::int16_t)) return std::nullopt;

    // An odd last byte is dropped: 7 bytes give 3 values.
    Wave wave{format.channels, format.freq, std::vector<std::int16_t>(size / sizeof(std::int16_t))};
    std::memcpy(wave.values.data(), decoded, wave.values.size() * sizeof(std::int16_t));
    return wave;
}

}  // namespace platform
