#pragma once

#include "Base/AssetRef.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Vesperloom {

/// Decodes sprites on a thread of its own, so that the frame which first shows one need not. It keeps only a few
/// decoded ahead of those taken, since each holds its whole picture in main memory until it is sent to the GPU; an
/// urgent one is decoded all the same.
class ArtDecoder {
public:
    /// The caller keeps the sprite alive for longer than the decoder.
    void Enqueue(const Sprite& sprite, bool urgent);

    /// Hands out each sprite once it is decoded, or none.
    const Sprite* TakeDecoded();

    /// Leaves the sprite out from now on, unless it is enqueued again.
    void Forget(const Sprite& sprite);

private:
    static constexpr std::size_t MostWaiting = 2;

    struct Entry {
        const Sprite* Picture;
        bool Urgent;
    };

    void Work(std::stop_token stop);
    bool HasWork() const;

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<Entry> queue;
    std::deque<const Sprite*> decoded;
    /// The one being decoded, until it is forgotten.
    const Sprite* inHand = nullptr;
    std::jthread worker{[this](std::stop_token stop) { Work(stop); }};
};

} // namespace Vesperloom
