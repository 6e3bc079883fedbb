/*
 * Decodes MP4 files with FFmpeg, whose libraries are loaded when a film is opened. open() checks
 * that they are usable before it calls into them, then hands a copy of the imported functions to a
 * FileDecoder. That decoder pulls pictures from one Track and stays one frame ahead, while the
 * sound is read through a second Track on the same file, so neither moves the other's position. A
 * Track that cannot be opened, ends or meets an error gives null from then on, which the decoder
 * passes on as having no next picture.
 */
#include "runtime/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>

#include "runtime/system/SharedLibrary.h"
#include "runtime/workbook/LittleEndian.h"

namespace runtime {
namespace {

/// The film's libraries and theirs are most of the memory that libraries take, and go when the film is over.
struct Codecs {
    static constexpr auto kWhileUsed = SharedLibrary::Stay::WhileUsed;
    // The name carries the major version of the headers used here, such as libavutil.so.58 for
    // major 58. Fields of FFmpeg's structs are read directly below, and their layout holds only
    // within one major version.
    SharedLibrary util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR), kWhileUsed};
    ZHIYU_IMPORT(util, av_log_set_level);
    ZHIYU_IMPORT(util, av_frame_alloc);
    ZHIYU_IMPORT(util, av_frame_free);
    SharedLibrary codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), kWhileUsed};
    ZHIYU_IMPORT(codec, av_packet_alloc);
    ZHIYU_IMPORT(codec, av_packet_unref);
    ZHIYU_IMPORT(codec, av_packet_free);
    ZHIYU_IMPORT(codec, avcodec_alloc_context3);
    ZHIYU_IMPORT(codec, avcodec_parameters_to_context);
    ZHIYU_IMPORT(codec, avcodec_open2);
    ZHIYU_IMPORT(codec, avcodec_send_packet);
    ZHIYU_IMPORT(codec, avcodec_receive_frame);
    ZHIYU_IMPORT(codec, avcodec_free_context);
    SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), kWhileUsed};
    ZHIYU_IMPORT(format, av_find_input_format);
    ZHIYU_IMPORT(format, avformat_open_input);
    ZHIYU_IMPORT(format, av_find_best_stream);
    ZHIYU_IMPORT(format, av_read_frame);
    ZHIYU_IMPORT(format, avformat_close_input);
    SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), kWhileUsed};
    ZHIYU_IMPORT(scale, sws_getCachedContext);
    ZHIYU_IMPORT(scale, sws_scale);
    ZHIYU_IMPORT(scale, sws_freeContext);

    bool usable() const { return util.usable() && codec.usable() && format.usable() && scale.usable(); }
};

/// The frames of a file's picture track or sound track, one after another.
class Track {
public:
    // A failure on the way leaves open_ false, so next() gives null at once. The "file:" prefix
    // keeps FFmpeg from taking a colon in the path for the end of a protocol's name.
    Track(const Codecs& av, const std::string& path, AVMediaType type) : av_(av) {
        if (av.avformat_open_input(&file_, ("file:" + path).c_str(), av.av_find_input_format("mp4"), nullptr) < 0)
            return;
        const AVCodec* codec = nullptr;
        // The result is also negative when the stream exists but has no decoder, so codec is set
        // once the next check has passed.
        index_ = av.av_find_best_stream(file_, type, -1, -1, &codec, 0);
        if (index_ < 0) return;
        decoder_ = av.avcodec_alloc_context3(codec);
        open_ = av.avcodec_parameters_to_context(decoder_, file_->streams[index_]->codecpar) >= 0 &&
                av.avcodec_open2(decoder_, codec, nullptr) >= 0;
    }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    // FFmpeg's free functions accept null pointers, so a track that was opened halfway is released
    // by the same lines.
    ~Track() {
        for (AVFrame*& frame : frames_) av_.av_frame_free(&frame);
        av_.av_packet_free(&packet_);
        av_.avcodec_free_context(&decoder_);
        av_.avformat_close_input(&file_);
    }

    /// Null at the end. A frame stays valid until the next but one is asked for.
    const AVFrame* next() {
        // The frame handed out last moves to the second place and is left alone while the other
        // one is refilled. This is what lets a caller look one frame ahead.
        std::swap(frames_[0], frames_[1]);
        while (open_) {
            const int result = av_.avcodec_receive_frame(decoder_, frames_[0]);
            if (result >= 0) return frames_[0];
            // EAGAIN means that the decoder wants another packet. The end of the stream or a
            // decoding error closes the track for good.
            open_ = result == AVERROR(EAGAIN) && feed();
        }
        return nullptr;
    }

    double millisecondsOf(const AVFrame& frame) const {
        // With a time base of 1/12800, timestamp 512 is 1000 * 512 / 12800 = 40 ms.
        return 1000 * av_q2d(file_->streams[index_]->time_base) * static_cast<double>(frame.best_effort_timestamp);
    }

private:
    // Passes on one packet; false ends the track. A packet of another stream counts as taken, so
    // next() simply asks again. A read error is treated like the end of the file.
    bool feed() {
        // An empty packet makes the decoder give up the frames that it still holds.
        if (av_.av_read_frame(file_, packet_) < 0) return av_.avcodec_send_packet(decoder_, nullptr) >= 0;
        const bool taken = packet_->stream_index != index_ || av_.avcodec_send_packet(decoder_, packet_) >= 0;
        // The packet is used again for the next read, so its hold on the data must be dropped
        // first, whether or not the decoder took it.
        av_.av_packet_unref(packet_);
        return taken;
    }

    // Must stay ahead of packet_ and frames_, whose initialisers call through it, and the object
    // it refers to must outlive the track.
    const Codecs& av_;
    AVFormatContext* file_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVPacket* packet_ = av_.av_packet_alloc();
    std::array<AVFrame*, 2> frames_{av_.av_frame_alloc(), av_.av_frame_alloc()};
    int index_ = -1;
    bool open_ = false;
};

// Expects interleaved 32-bit floats. The RIFF size leaves out its own first 8 bytes: 4 for WAVE,
// 24 for the format chunk and 8 for the data chunk's head make 36, plus the samples. Two channels
// at 48000 Hz give a step of 8 and 384000 bytes a second.
Bytes wavOfFloats(ByteView samples, int channels, int rate) {
    constexpr int kHeaderSize = 36;
    constexpr int kFormatSize = 16;
    constexpr int kFloatFormat = 3;
    const std::size_t step = channels * sizeof(float);
    LittleEndianWriter wav;
    wav.append(asBytes("RIFF")).u32(kHeaderSize + samples.size()).append(asBytes("WAVEfmt ")).u32(kFormatSize);
    wav.u16(kFloatFormat).u16(channels).u32(rate).u32(rate * step).u16(step).u16(8 * sizeof(float));
    wav.append(asBytes("data")).u32(samples.size()).append(samples);
    return std::move(wav.bytes);
}

/// Decodes one file, always a picture ahead so that it knows when the next is due.
class FileDecoder : public VideoDecoder {
public:
    // pictures_ is given the members, not the parameters: it keeps a reference to av_, and path
    // has already been moved from.
    FileDecoder(const Codecs& av, std::string path)
        : av_(av), path_(std::move(path)), pictures_(av_, path_, AVMEDIA_TYPE_VIDEO), next_(pictures_.next()) {
        if (next_) firstTime_ = pictures_.millisecondsOf(*next_);
    }
    ~FileDecoder() override { av_.sws_freeContext(scaler_); }

    // The usual codecs of an MP4 all decode to one plane of floats for each channel.
    Bytes soundTrack() override {
        Track track(av_, path_, AVMEDIA_TYPE_AUDIO);
        LittleEndianWriter samples;
        int channels = 0;
        int rate = 0;
        // A frame in another sample format ends the loop, and the samples gathered before it are
        // kept. If it is the first frame, channels stays 0 and the result is empty.
        for (const AVFrame* frame; (frame = track.next()) && frame->format == AV_SAMPLE_FMT_FLTP;) {
            channels = frame->ch_layout.nb_channels;
            rate = frame->sample_rate;
            // The floats are read as 32-bit words, so their bits pass through unchanged. The loops
            // turn separate planes into interleaved samples: left 0, right 0, left 1, right 1.
            const auto* const planes = reinterpret_cast<const std::uint32_t* const*>(frame->extended_data);
            for (int sample = 0; sample < frame->nb_samples; ++sample) {
                for (int channel = 0; channel < channels; ++channel) samples.u32(planes[channel][sample]);
            }
        }
        return channels > 0 ? wavOfFloats(samples.bytes, channels, rate) : Bytes();
    }

    std::optional<Pixels> pictureAt(double time) override {
        constexpr double kRounding = 0.01;
        const AVFrame* due = nullptr;
        // With pictures at 40, 80 and 120, a call for 100 passes over 40 and converts 80 alone.
        // Here due survives the one further call to next(), because a track alternates between two
        // frames. The tolerance lets a picture due at 40 appear at 39.995.
        while (next_ && *nextPictureTime() <= time + kRounding) {
            due = next_;
            next_ = pictures_.next();
        }
        return due ? toPixels(*due) : std::nullopt;
    }

    std::optional<double> nextPictureTime() const override {
        return next_ ? std::optional(pictures_.millisecondsOf(*next_) - firstTime_) : std::nullopt;
    }

private:
    std::optional<Pixels> toPixels(const AVFrame& frame) {
        // Keeps the scaler while size and format stay the same; otherwise the old one is freed and
        // replaced, so the result must be stored back.
        scaler_ = av_.sws_getCachedContext(scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                           frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr);
        if (!scaler_) return std::nullopt;

        // The converter works in whole vectors, so each row needs room past its last pixel.
        constexpr int kVectorPixels = 16;
        // A width of 100 gives (6 + 2) * 16 = 128 pixels, and at least 17 are spare at any width.
        // The copy below cuts them off again.
        Pixels padded((frame.width / kVectorPixels + 2) * kVectorPixels, frame.height);
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(padded.row(0))};
        const std::array<int, 4> strides{padded.width * static_cast<int>(sizeof(std::uint32_t))};
        av_.sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());

        Pixels pixels(frame.width, frame.height);
        for (int y = 0; y < frame.height; ++y) std::copy_n(padded.row(y), frame.width, pixels.row(y));
        return pixels;
    }

    // Stands before pictures_, which refers to it and still calls through it while being
    // destroyed.
    Codecs av_;
    std::string path_;
    Track pictures_;
    // Points to a frame that pictures_ owns; null once the track is over.
    const AVFrame* next_;
    double firstTime_ = 0;
    SwsContext* scaler_ = nullptr;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    const Codecs av;
    if (!av.usable()) return nullptr;
    av.av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FileDecoder>(av, path);
    return decoder->nextPictureTime() ? std::move(decoder) : nullptr;
}

}  // namespace runtime
