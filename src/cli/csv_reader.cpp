// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/csv_reader.h"

namespace halvory::cli {

bool CsvReader::Fill() {
    if (at_ < size_) {
        return true;
    }
    if (ended_ || failed_) {
        return false;
    }
    const std::ptrdiff_t got = source_.Read(buffer_.data(), buffer_.size());
    at_ = 0;
    size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    failed_ = got < 0;
    ended_ = got == 0;
    return size_ > 0;
}

int CsvReader::Peek() {
    if (!Fill()) {
        return failed_ ? ReadFailed : EndOfInput;
    }
    return static_cast<unsigned char>(buffer_[at_]);
}

int CsvReader::Get() {
    const int c = Peek();
    if (c >= 0) {
        ++at_;
    }
    return c;
}

bool CsvReader::EndsRecord(int c) {
    if (c == '\n') {
        return true;
    }
    if (c == '\r' && Peek() == '\n') {
        ++at_;
        return true;
    }
    return false;
}

bool CsvReader::Counted(CsvRecord& record) {
    if (recordBytes_ == LongestRecord) {
        Report(record, "the row is longer than 64 KiB");
        return false;
    }
    ++recordBytes_;
    return true;
}

void CsvReader::StartCell(CsvRecord& record) {
    // The comma before a cell counts; a record kept no further gets no more cells.
    if (record.CellCount > 0 && !Counted(record)) {
        return;
    }
    if (record.CellCount == record.Cells.size()) {
        record.Cells.emplace_back();
    }
    record.Cells[record.CellCount++].clear();
}

void CsvReader::Keep(CsvRecord& record, char c) {
    if (Counted(record)) {
        record.Cells[record.CellCount - 1] += c;
    }
}

void CsvReader::Report(CsvRecord& record, std::string_view problem) {
    // The first problem is the one to mend first.
    if (record.Problem.empty()) {
        record.Problem = problem;
    }
}

CsvReader::Result CsvReader::Next(CsvRecord& record) {
    record.CellCount = 0;
    record.Problem = {};
    recordBytes_ = 0;

    int c = Get();
    while (EndsRecord(c)) {
        c = Get();
    }
    if (c == EndOfInput) {
        return Result::End;
    }

    enum class State { CellStart, Unquoted, Quoted, AfterQuote };
    State state = State::CellStart;
    StartCell(record);
    for (;; c = Get()) {
        if (c == ReadFailed) {
            return Result::ReadError;
        }
        if (c == EndOfInput) {
            if (state == State::Quoted) {
                Report(record, "a quoted cell is not closed");
            }
            return Result::Record;
        }
        const char byte = static_cast<char>(c);
        switch (state) {
        case State::CellStart:
            if (byte == '"') {
                state = State::Quoted;
                continue;
            }
            state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted:
            if (byte == ',') {
                StartCell(record);
                state = State::CellStart;
            } else if (EndsRecord(c)) {
                return Result::Record;
            } else {
                if (byte == '"') {
                    Report(record, "a quote inside a cell that does not start with one");
                }
                Keep(record, byte);
            }
            break;
        case State::Quoted:
            if (byte == '"') {
                state = State::AfterQuote;
            } else {
                Keep(record, byte);
            }
            break;
        case State::AfterQuote:
            if (byte == '"') {
                Keep(record, '"');
                state = State::Quoted;
            } else if (byte == ',') {
                StartCell(record);
                state = State::CellStart;
            } else if (EndsRecord(c)) {
                return Result::Record;
            } else {
                Report(record, "text after the closing quote of a cell");
                Keep(record, byte);
                state = State::Unquoted;
            }
            break;
        }
    }
}

} // namespace halvory::cli
