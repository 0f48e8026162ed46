/*
 * Passes sprites from a queue through a worker thread to a second queue, from which the caller
 * takes them. One mutex guards both queues and `inHand`, and is released during the decode itself.
 */
#include "Engine/Resources/ArtDecoder.h"

#include "Engine/Render/Sprite.h"

#include <utility>

namespace Vesperloom {

void ArtDecoder::Enqueue(const Sprite& sprite, bool urgent)
{
    const std::scoped_lock lock(mutex);
    queue.insert(urgent ? queue.begin() : queue.end(), Entry{&sprite, urgent});
    queued.notify_one();
}

const Sprite* ArtDecoder::TakeDecoded()
{
    const std::scoped_lock lock(mutex);
    if (decoded.empty())
        return nullptr;
    const Sprite* oldest = decoded.front();
    decoded.pop_front();
    // The worker may be waiting for the decoded sprites to drop below MostWaiting.
    queued.notify_one();
    return oldest;
}

void ArtDecoder::Forget(const Sprite& sprite)
{
    const std::scoped_lock lock(mutex);
    std::erase_if(queue, [&](const Entry& entry) { return entry.Picture == &sprite; });
    if (inHand == &sprite)
        inHand = nullptr;
    if (std::erase(decoded, &sprite) > 0)
        queued.notify_one();
}

bool ArtDecoder::HasWork() const
{
    return !queue.empty() && (queue.front().Urgent || decoded.size() < MostWaiting);
}

void ArtDecoder::Work(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        const Sprite* next = inHand = queue.front().Picture;
        queue.pop_front();
        lock.unlock();
        next->GetTexture().Decode();
        lock.lock();
        // Forget clears `inHand` while the lock is open, so a sprite forgotten in mid-decode is
        // not handed out.
        if (std::exchange(inHand, nullptr))
            decoded.push_back(next);
    }
}

} // namespace Vesperloom
