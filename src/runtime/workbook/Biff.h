#pragma once

#include <cstdint>
#include <string_view>

/// The numbers of the BIFF8 format, which the workbook's reader and writer share.
namespace runtime::biff {

enum class RecordType : std::uint16_t {
    End = 0x000A,
    Password = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    SheetEntry = 0x0085,
    MulRk = 0x00BD,
    CellFormat = 0x00E0,
    SharedTexts = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    SheetWindow = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    Begin = 0x0809,
};

inline constexpr std::u16string_view kStreamName = u"Workbook";
inline constexpr std::uint16_t kVersion = 0x0600;
/// What a Begin record opens.
inline constexpr std::uint16_t kGlobals = 0x0005;
inline constexpr std::uint16_t kWorksheet = 0x0010;

inline constexpr std::size_t kMaxRecordSize = 8224;
inline constexpr std::size_t kMaxRows = 65536;
inline constexpr std::size_t kMaxColumns = 256;

/// The flags in front of a text's characters.
inline constexpr std::uint8_t kWideCharacters = 0x01;
inline constexpr std::uint8_t kHasPhonetics = 0x04;
inline constexpr std::uint8_t kHasFormatRuns = 0x08;

}  // namespace runtime::biff
