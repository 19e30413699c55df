// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/byte_source.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads comma-separated records one at a time, as RFC 4180 writes them: a
// cell that starts with a quote runs to its closing quote, may hold commas,
// line breaks and doubled quotes ("" for one); records end with LF or CR LF.
// Lines with nothing on them are no records. The reader holds one record at a
// time, so a batch of any length takes the same memory: a record whose cells
// and commas come to more than LongestRecord bytes is read to its end but kept
// no further, and reported.
//
// A record that breaks these rules (a quote inside a cell that does not start
// with one, text after a closing quote, a quote never closed) is still one
// record, from where it starts to the line end where the rules say it ends,
// and says what is wrong with it, so that the caller can report it in its own
// row and go on.

namespace halvory::cli {

struct CsvRecord {
    // Only the first CellCount are this record's; the rest are kept for their room.
    std::vector<std::string> Cells;
    std::size_t CellCount = 0;
    // What is wrong with the record, or empty; its cells are then not to be used.
    std::string_view Problem;

    std::string_view Cell(std::size_t i) const { return Cells[i]; }
};

class CsvReader {
public:
    static constexpr std::size_t LongestRecord = 64 * 1024; // bytes

    explicit CsvReader(ByteSource& source) : source_(source) {}

    enum class Result { Record, End, ReadError };

    // The next record; End once the input is used up.
    Result Next(CsvRecord& record);

private:
    static constexpr int EndOfInput = -1;
    static constexpr int ReadFailed = -2;

    int Get();
    int Peek();
    bool Fill();

    // Whether c ends the record: a LF, or a CR followed by a LF (taken with it).
    bool EndsRecord(int c);

    // Whether one more byte of the record (a cell's or a comma) is kept.
    bool Counted(CsvRecord& record);
    void StartCell(CsvRecord& record);
    void Keep(CsvRecord& record, char c);
    void Report(CsvRecord& record, std::string_view problem);

    ByteSource& source_;
    std::array<char, 64 * 1024> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    std::size_t recordBytes_ = 0; // of the record's cells and commas, kept so far
};

} // namespace halvory::cli
