/*
 * Splits an Ogg file held in memory into the packets of its first Theora stream. Pages come out of
 * one reader, and those of the chosen stream go into a second one that joins them into packets:
 * three headers, then frames. Any loss ends the work at once with what has been read so far, and
 * IsWhole stays false.
 */
#include "Engine/Video/TheoraStream.h"

#include <algorithm>
#include <ogg/ogg.h>

namespace Vesperloom {

namespace {

// The escape ends before the t, which is no hexadecimal digit, so this is one byte followed by the
// codec's name.
constexpr std::string_view TheoraSignature = "\x80theora";
constexpr std::string_view VorbisSignature = "\x01vorbis";
constexpr std::size_t HeaderCount = 3;

struct PageReader : ogg_sync_state {
    explicit PageReader(std::string_view file)
    {
        ogg_sync_init(this);
        // The buffer is null when it cannot be allocated. The reader then holds nothing, and the
        // result is an empty stream that is not whole.
        if (char* buffer = ogg_sync_buffer(this, std::ssize(file))) {
            std::ranges::copy(file, buffer);
            ogg_sync_wrote(this, std::ssize(file));
        }
    }

    ~PageReader() { ogg_sync_clear(this); }
};

struct PacketReader : ogg_stream_state {
    PacketReader() { ogg_stream_init(this, 0); }
    ~PacketReader() { ogg_stream_clear(this); }
};

bool BeginsStream(const ogg_page& page, std::string_view signature)
{
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(signature);
}

} // namespace

TheoraStream TheoraStream::Demultiplex(std::string_view oggFile)
{
    TheoraStream stream;
    PageReader pages(oggFile);
    PacketReader packets;
    bool found = false;

    // Both readers answer 0 at their end, and below 0 where something has been lost.
    ogg_page page;
    while (const int pageResult = ogg_sync_pageout(&pages, &page)) {
        if (pageResult < 0)
            return stream;

        stream.HasSound |= BeginsStream(page, VorbisSignature);
        if (!found && BeginsStream(page, TheoraSignature)) {
            found = true;
            // The packet reader refuses pages with another serial number, so this is what picks
            // the stream and keeps sound pages out.
            ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
        }
        const bool taken = found && ogg_stream_pagein(&packets, &page) == 0;
        if (!taken)
            continue;

        ogg_packet packet;
        while (const int packetResult = ogg_stream_packetout(&packets, &packet)) {
            if (packetResult < 0)
                return stream;
            auto& list = stream.Headers.size() < HeaderCount ? stream.Headers : stream.Frames;
            // The packet points into the reader's own memory, which later pages overwrite, so the
            // bytes are copied.
            list.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        if (ogg_page_eos(&page)) {
            stream.IsWhole = true;
            break;
        }
    }
    return stream;
}

} // namespace Vesperloom
