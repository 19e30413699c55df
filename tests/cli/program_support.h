// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/build_cells.h"
#include "cli/run_program.h"
#include "engine/design_record.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
#include "report/report_fixture.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What the tests of the real program share: the example design's arguments,
// its report, and small readers of files, lines and CSV cells.

namespace halvory::test {

using Args = std::vector<std::string>;

inline const Args ExampleRating{"design", "--voltage",   "230", "--current",
                                "1",      "--frequency", "50"};

inline Args Example(const Args& more) {
    Args args = ExampleRating;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

inline const Args ExampleByChoices =
    Example({"--nominal", "0.75", "--coated", "0.808", "--window-area", "725.805"});
inline const Args ExampleByAdviser = Example({"--covering", "fine"});

inline const std::string AdviserChoice =
    "halvory: wire 0.750 mm, fine covering 0.808 mm; stamping 11, 725.805 Sq. mm\n";

inline std::string Fixture() {
    return ExampleReportFixture().toStdString();
}

inline std::string ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

inline void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

inline std::string Shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// ",230,1,...": the fields of the record in the shortest texts, each after a comma.
inline std::string RecordCells(const DesignRecord& record) {
    std::string cells;
    for (const DesignRecordField& field : DesignRecordFields) {
        cells += ',' + Shortest(record.*field.Member);
    }
    return cells;
}

// The cells of a row that has no quoted cell.
inline std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row + ',');
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

// The texts of the record's numbers in a design's JSON, in the record's order.
inline std::vector<std::string> JsonRecordTexts(const std::string& json) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    for (const DesignRecordField& field : DesignRecordFields) {
        const std::string key = "\"" + std::string(field.Name) + "\": ";
        const std::size_t found = json.find(key, at);
        EXPECT_NE(found, std::string::npos) << field.Name;
        if (found == std::string::npos) {
            return texts;
        }
        at = found + key.size();
        texts.push_back(json.substr(at, json.find_first_of(",\n", at) - at));
    }
    return texts;
}

// The header of a batch's output with no carried columns.
inline std::string OutcomeHeader() {
    std::string header = "status,stamping,message";
    for (const DesignRecordField& field : DesignRecordFields) {
        header += ',' + std::string(field.Name);
    }
    return header + BuildHeader();
}

// The example's row of a batch's output: its record and its build sheet.
inline std::string ExampleDesignedRow() {
    return "designed,11," + RecordCells(ExampleFinished()) + ExampleBuildCells();
}

// What a row that cannot be read holds after its message: no record, no sheet.
inline const std::string NoRecord(DesignRecordFields.size() + BuildColumnCount, ',');

// The message of a design that is not finished, in its build sheet's columns.
inline const std::string Unfinished = NoBuildCells("The design is not finished.");

} // namespace halvory::test
