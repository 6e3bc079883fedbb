/*
 * Reads one named stream out of a compound file, and writes a new file around a single stream.
 * Reading goes from the header to the sector table, through the directory to the stream's entry,
 * and then along its chain of sectors; short streams take a further step through the mini stream,
 * which has sectors and a table of its own. The writer avoids that step by padding short streams
 * up to the cutoff. Broken structure found here, and a stream too large to write, are reported by
 * throwing WorkbookError.
 */
#include "runtime/workbook/CompoundFile.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/workbook/LittleEndian.h"

namespace runtime {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kSectorShiftOffset = 30;
constexpr int kSectorShift = 9;
constexpr int kLargeSectorShift = 12;
constexpr int kMiniSectorShift = 6;
constexpr std::size_t kSectorSize = 1 << kSectorShift;
/// Shorter streams are kept in the small sectors of the mini stream.
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::size_t kTableSectorsInHeader = 109;

constexpr std::uint32_t kTableSector = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNone = 0xFFFFFFFF;

constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kEntryNameSize = 64;
constexpr std::size_t kEntryStartOffset = 116;
// The kind is cast from a raw byte, so other values can occur; they are passed over because they
// do not equal Stream.
enum class EntryKind : std::uint8_t { Unused = 0, Stream = 2, Root = 5 };

struct Entry {
    std::u16string name;
    EntryKind kind = EntryKind::Unused;
    std::uint32_t start = 0;
    std::size_t size = 0;
};

/// Equal sectors, with the table that chains each to the next of its stream.
struct Sectors {
    // A view, so the bytes must outlive this object. For the file itself it starts behind the
    // header, which makes sector 0 the first one after it.
    ByteView bytes;
    std::size_t sectorSize = 0;
    std::vector<std::uint32_t> table;

    // Rounds up, so a cut last sector counts too: 1025 bytes in sectors of 512 are 3.
    std::size_t count() const { return (bytes.size() + sectorSize - 1) / sectorSize; }

    /// The last one may be cut short.
    ByteView sector(std::uint32_t index) const {
        if (index >= count()) throw WorkbookError("a sector lies outside the file");
        const ByteView rest = bytes.subspan(index * sectorSize);
        return rest.first(std::min(sectorSize, rest.size()));
    }

    Bytes chain(std::uint32_t index) const {
        Bytes stream;
        for (std::size_t visited = 0; index != kEndOfChain; index = table[index]) {
            // The index is checked before the loop reads table[index] to move on. A chain cannot
            // visit more sectors than there are, so a higher count means that it runs in a circle.
            if (index >= table.size() || ++visited > count()) throw WorkbookError("a chain of sectors is broken");
            const ByteView piece = sector(index);
            stream.insert(stream.end(), piece.begin(), piece.end());
        }
        return stream;
    }

    // A chain yields whole sectors, and the entry's size cuts off the rest: 5000 bytes come out of
    // ten sectors, or 5120 bytes.
    Bytes stream(const Entry& entry) const {
        Bytes contents = chain(entry.start);
        if (contents.size() < entry.size) throw WorkbookError("a stream is cut short");
        contents.resize(entry.size);
        return contents;
    }
};

// Fewer than four bytes left at the end are ignored.
void appendIndices(std::vector<std::uint32_t>& indices, ByteView bytes) {
    for (LittleEndianReader reader(bytes); reader.left() >= sizeof(std::uint32_t);) indices.push_back(reader.u32());
}

// Needs a whole entry. The name ends at its first zero or after 32 units; the length stored behind
// it is skipped, which puts the kind at byte 66.
Entry readEntry(ByteView bytes) {
    Entry entry;
    LittleEndianReader name(bytes.first(kEntryNameSize));
    for (char16_t unit = 0; name.left() > 0 && (unit = name.u16()) != 0;) entry.name += unit;
    entry.kind = static_cast<EntryKind>(bytes[kEntryNameSize + sizeof(std::uint16_t)]);
    LittleEndianReader place(bytes, kEntryStartOffset);
    entry.start = place.u32();
    entry.size = place.u32();
    return entry;
}

// Writes exactly 128 bytes. The stored name length counts the closing zero, so "Root Entry" gives
// 22 and an unused entry 0. A name may have at most 31 units to leave room for that zero.
void writeEntry(LittleEndianWriter& file, const Entry& entry, std::uint32_t child = kNone) {
    constexpr int kBlackNode = 1;
    const std::size_t start = file.bytes.size();
    const std::size_t nameSize = entry.name.size() * sizeof(char16_t);
    file.characters(entry.name).zeros(kEntryNameSize - nameSize).u16(nameSize ? nameSize + sizeof(char16_t) : 0);
    file.u8(static_cast<std::uint8_t>(entry.kind)).u8(nameSize ? kBlackNode : 0).u32(kNone).u32(kNone).u32(child);
    file.zeros(start + kEntryStartOffset - file.bytes.size()).u32(entry.start).u64(entry.size);
}

}  // namespace

bool isCompoundFile(ByteView bytes) {
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

Bytes readCompoundStream(ByteView file, std::u16string_view name) {
    LittleEndianReader header(file, kSectorShiftOffset);
    const int shift = header.u16();
    if (shift != kSectorShift && shift != kLargeSectorShift) throw WorkbookError("its sector size is unknown");
    header.take(12);  // The mini sector size, reserved bytes and the directory's length.
    const std::uint32_t tableSectorCount = header.u32();
    const std::uint32_t directoryStart = header.u32();
    header.take(8);  // A transaction number and the mini stream's cutoff.
    const std::uint32_t miniTableStart = header.u32();
    header.u32();  // The mini table's length.
    std::uint32_t moreTableSectors = header.u32();
    header.u32();  // How many sectors list those.

    const std::size_t sectorSize = std::size_t{1} << shift;
    // The header takes up a full sector, also when sectors are 4096 bytes. The minimum keeps
    // subspan within a file that is shorter than that.
    Sectors sectors{file.subspan(std::min(sectorSize, file.size())), sectorSize};
    // This also bounds the list of table sectors gathered below by the real size of the file.
    if (tableSectorCount > sectors.count()) throw WorkbookError("its sector table is larger than the file");

    std::vector<std::uint32_t> tableSectors;
    appendIndices(tableSectors, header.take(kTableSectorsInHeader * sizeof(std::uint32_t)));
    // The header lists the first 109 table sectors; further ones are listed in sectors of their
    // own. There the last index is no table sector but leads to the next such list, so it is taken
    // out again: 512 bytes hold 127 and the link.
    while (tableSectors.size() < tableSectorCount) {
        appendIndices(tableSectors, LittleEndianReader(sectors.sector(moreTableSectors)).take(sectorSize));
        moreTableSectors = tableSectors.back();
        tableSectors.pop_back();
    }
    // Drops the unused places of the list: with a count of 3, the first 3 of the header's 109
    // remain.
    tableSectors.resize(tableSectorCount);
    for (const std::uint32_t index : tableSectors) appendIndices(sectors.table, sectors.sector(index));

    const Bytes directory = sectors.chain(directoryStart);
    for (LittleEndianReader entries(directory); entries.left() >= kEntrySize;) {
        const Entry entry = readEntry(entries.take(kEntrySize));
        // The directory is searched from front to back without following its tree links, so the
        // first stream of that name is taken.
        if (entry.kind != EntryKind::Stream || entry.name != name) continue;
        if (entry.size >= kMiniStreamCutoff) return sectors.stream(entry);

        // The root entry, first in the directory, describes the mini stream. That stream and its
        // table both lie in ordinary sectors; only the chain read from them at the end counts in
        // sectors of 64 bytes.
        const Bytes miniStream = sectors.stream(readEntry(directory));
        Sectors miniSectors{miniStream, 1 << kMiniSectorShift};
        appendIndices(miniSectors.table, sectors.chain(miniTableStart));
        return miniSectors.stream(entry);
    }
    throw WorkbookError("it holds no workbook");
}

// After the header come the stream's sectors, then one for the directory, then the sector table.
Bytes writeCompoundFile(std::u16string_view name, Bytes stream) {
    constexpr std::size_t kIndicesInSector = kSectorSize / sizeof(std::uint32_t);
    constexpr int kMinorVersion = 0x3E;
    constexpr int kMajorVersion = 3;
    constexpr int kByteOrderMark = 0xFFFE;

    // The stream fills the sectors from 0 on, so their number is also the directory's index. For
    // 5000 bytes that is 10, the table starts at 11, and (11 + 126) / 127 gives one table sector.
    const std::size_t directory = (std::max(stream.size(), kMiniStreamCutoff) + kSectorSize - 1) / kSectorSize;
    // The entry below records this padded size, which is never under the cutoff, so a reader looks
    // for the stream in ordinary sectors.
    stream.resize(directory * kSectorSize);
    const std::size_t firstTable = directory + 1;
    // Each sector of the table spends one of its own entries on itself.
    const std::size_t tableCount = (firstTable + kIndicesInSector - 2) / (kIndicesInSector - 1);
    // No list beyond the header's is written, which limits a stream to 109 * 127 - 1 = 13842
    // sectors.
    if (tableCount > kTableSectorsInHeader) throw WorkbookError("it is too large");

    LittleEndianWriter file;
    // The fields follow the order in which readCompoundStream() takes them. They fill 76 bytes,
    // and the 109 indices after them complete the sector of 512.
    file.append(kSignature).zeros(16).u16(kMinorVersion).u16(kMajorVersion).u16(kByteOrderMark);
    file.u16(kSectorShift).u16(kMiniSectorShift).zeros(10).u32(tableCount).u32(directory).u32(0);
    file.u32(kMiniStreamCutoff).u32(kEndOfChain).u32(0).u32(kEndOfChain).u32(0);
    for (std::size_t index = 0; index < kTableSectorsInHeader; ++index) {
        file.u32(index < tableCount ? firstTable + index : kNone);
    }

    file.append(stream);
    // The child 1 is the place of the stream's entry in the directory. The root has no mini
    // stream, so its chain is empty.
    writeEntry(file, {u"Root Entry", EntryKind::Root, kEndOfChain, 0}, 1);
    writeEntry(file, {std::u16string(name), EntryKind::Stream, 0, stream.size()});
    while (file.bytes.size() % kSectorSize != 0) writeEntry(file, {});

    // An entry's position is the sector it speaks for, so the order matters. With the directory at
    // 10, sectors 0 to 8 lead to 1 to 9, then sector 9 and the directory each end their chain, and
    // the table's own sectors follow.
    for (std::size_t next = 1; next < directory; ++next) file.u32(next);
    file.u32(kEndOfChain).u32(kEndOfChain);
    for (std::size_t index = 0; index < tableCount; ++index) file.u32(kTableSector);
    while (file.bytes.size() % kSectorSize != 0) file.u32(kNone);
    return std::move(file.bytes);
}

}  // namespace runtime
