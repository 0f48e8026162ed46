#include "Engine/Resources/ArtDecoder.h"

#include "Engine/Render/Sprite.h"

namespace Vesperloom {

void ArtDecoder::Enqueue(const Sprite& sprite, bool urgent)
{
    const std::scoped_lock lock(mutex);
    queue.insert(urgent ? queue.begin() : queue.end(), &sprite);
    queued.notify_one();
}

void ArtDecoder::Work(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const Sprite* next = queue.front();
        queue.pop_front();
        lock.unlock();
        next->GetTexture().Decode();
        lock.lock();
    }
}

} // namespace Vesperloom
