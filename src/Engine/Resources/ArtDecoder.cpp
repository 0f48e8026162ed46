#include "Engine/Resources/ArtDecoder.h"

#include "Engine/Render/Sprite.h"

namespace Vesperloom {

void ArtDecoder::Enqueue(const Sprite& sprite, bool urgent)
{
    const std::scoped_lock lock(mutex);
    queue.insert(urgent ? queue.begin() : queue.end(), &sprite);
    queued.notify_one();
}

const Sprite* ArtDecoder::TakeDecoded()
{
    const std::scoped_lock lock(mutex);
    if (decoded.empty())
        return nullptr;
    const Sprite* oldest = decoded.front();
    decoded.pop_front();
    return oldest;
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
        decoded.push_back(next);
    }
}

} // namespace Vesperloom
