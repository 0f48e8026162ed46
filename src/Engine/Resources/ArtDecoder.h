#pragma once

#include "Base/AssetRef.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Vesperloom {

/// Decodes sprites on a thread of its own, so that the frame which first shows one need not.
class ArtDecoder {
public:
    /// The caller keeps the sprite alive for longer than the decoder.
    void Enqueue(const Sprite& sprite, bool urgent);

    /// Hands out each sprite once it is decoded, or none.
    const Sprite* TakeDecoded();

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<const Sprite*> queue;
    std::deque<const Sprite*> decoded;
    std::jthread worker{[this](std::stop_token stop) { Work(stop); }};
};

} // namespace Vesperloom
