/*
 * Plays the chapters named on the command line, or the whole table when none is named, each with a
 * tour of its own. A chapter fails when it throws or when its tour holds faults at the end, and
 * the chapters after it are still played. The exit status is 0 when all of them came through, 1
 * when one failed and 2 for a wrong command line.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "tools/gallery/Chapters.h"

namespace {

struct Chapter {
    const char* name;
    void (*play)(gallery::Tour&);
};

constexpr Chapter kChapters[] = {
    {"entrance", gallery::entrance}, {"status", gallery::status},   {"lists", gallery::lists},
    {"shop", gallery::shop},         {"dialogs", gallery::dialogs}, {"boxes", gallery::boxes},
    {"friends", gallery::friends},   {"family", gallery::family},   {"achievements", gallery::achievements},
    {"gems", gallery::gems},         {"debug", gallery::debug}};

/// Whether the chapter came to its end without a fault.
bool play(const Chapter& chapter, const char* folder) {
    // Stands outside the try block so that the pictures and faults gathered before an exception
    // can still be reported.
    gallery::Tour tour(folder, chapter.name);
    bool finished = true;
    try {
        chapter.play(tour);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s stopped after picture %d: %s\n", chapter.name, tour.pictures(), error.what());
        finished = false;
    }
    for (const std::string& fault : tour.faults()) std::fprintf(stderr, "%s\n", fault.c_str());
    std::printf("%s: %d pictures\n", chapter.name, tour.pictures());
    return finished && tour.faults().empty();
}

int usage() {
    std::fprintf(stderr, "usage: gallery DIR [CHAPTER...]\nchapters:");
    for (const Chapter& chapter : kChapters) std::fprintf(stderr, " %s", chapter.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return usage();
    std::vector<Chapter> chosen;
    for (int index = 2; index < argc; ++index) {
        const auto* chapter = std::ranges::find(kChapters, std::string_view(argv[index]), &Chapter::name);
        // One unknown name ends the run before a single chapter is played.
        if (chapter == std::end(kChapters)) return usage();
        chosen.push_back(*chapter);
    }
    if (chosen.empty()) chosen.assign(std::begin(kChapters), std::end(kChapters));

    bool sound = true;
    // The call stands left of && on purpose: the other way round, the first failure would skip the
    // remaining chapters.
    for (const Chapter& chapter : chosen) sound = play(chapter, argv[1]) && sound;
    return sound ? 0 : 1;
}
