// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/program_support.h"
#include "cli/run_program.h"
#include "data/table_numbers.h"
#include "report/report_fixture.h"
#include "support/svg_reading.h"
#include "support/test_support.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The build sheet on paper through the real program, with no display: the
// A4 PDF the window saves, read back with pdftotext, and the drawing alone
// as SVG, read back as XML.

namespace halvory::test {
namespace {

using testing::ExpectOutlineOf;
using testing::ParseSvg;
using testing::PdfInfo;
using testing::PdfText;
using testing::SvgDocument;

// Runs of white space, line ends too, made one space: a line of the sheet
// wrapped on the page reads as one again.
QString Flattened(const QString& text) {
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The example's ways to its stamping "11": by hand, by its No, by the adviser.
const std::vector<Args> ExampleRoutes{
    ExampleByChoices,
    Example({"--nominal", "0.75", "--coated", "0.808", "--stamping", "11"}),
    Example({"--covering", "fine", "-q"}),
};

TEST(ProgramPaper, ThePdfHoldsTheDesignAndTheSheetOfTheFixture) {
    const QStringList fixture = QString::fromUtf8(ReportFixture("example_build_sheet.txt"))
                                    .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fixture.size(), 22);
    for (const Args& route : ExampleRoutes) {
        SCOPED_TRACE(route.back());
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        const QDate before = QDate::currentDate(); // the day may turn over while it runs
        const ProgramRun run =
            RunHalvory(With(route, {"--format", "pdf", "--output", path.toStdString()}));
        const QDate after = QDate::currentDate();
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(OwnLines(run.Err), "") << "nothing but the program's own lines, and none";
        const QByteArray pdf = QByteArray::fromStdString(ReadFile(path));
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
        const QString text = Flattened(PdfText(pdf));
        EXPECT_TRUE(text.contains(QStringLiteral("Halvory 1.2, ") + before.toString(Qt::ISODate)) ||
                    text.contains(QStringLiteral("Halvory 1.2, ") + after.toString(Qt::ISODate)));
        EXPECT_TRUE(text.contains(
            QStringLiteral("Choke: 0.7318 H asked at 230 V, 1 A, 50 Hz. Stamping: 11")));
        qsizetype at = 0;
        for (const QString& line : fixture) {
            const qsizetype found = text.indexOf(Flattened(line), at);
            EXPECT_GE(found, 0) << line.toStdString();
            at = std::max(at, found);
        }
    }
}

TEST(ProgramPaper, ThePdfGoesToStandardOutputWithoutAnOutput) {
    const ProgramRun run = RunHalvory(With(ExampleByChoices, {"--format", "pdf"}));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    ASSERT_TRUE(run.Out.starts_with("%PDF-"));
    EXPECT_TRUE(Flattened(PdfText(QByteArray::fromStdString(run.Out)))
                    .contains(QStringLiteral("Build sheet: stamping 11")));
}

TEST(ProgramPaper, TheSvgIsTheDrawingAloneInMillimetres) {
    for (const char* no : {"11", "4 A", "8"}) {
        SCOPED_TRACE(no);
        const ProgramRun run = RunHalvory(Example(
            {"--nominal", "0.75", "--coated", "0.808", "--stamping", no, "--format", "svg"}));
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;
        const SvgDocument svg = ParseSvg(QByteArray::fromStdString(run.Out));
        EXPECT_TRUE(svg.Root.Attributes.value(QStringLiteral("width")).endsWith(u"mm"));
        EXPECT_TRUE(ExpectOutlineOf(svg, StampingOfRow(*StampingRowNamed(no))).has_value());
        EXPECT_TRUE(
            svg.TextOf("title").startsWith(QStringLiteral("Stamping ") + QString::fromLatin1(no)));
    }
}

// A winding far too large for its window used to be hatched a stroke per
// small step along its whole length: 817 MB of SVG for the first, memory
// beyond 3 GB for the second. Their layer insulation is now out of range;
// the largest overflow the ranges allow draws a bounded number of shapes,
// as every drawing does (ChokeSvg.StaysBoundedWhateverTheFigures).
TEST(ProgramPaper, AnSvgOfAVastOverflowStaysSmallAndQuick) {
    const Args svg{"design",     "--voltage", "230", "--frequency", "50",
                   "--covering", "fine",      "-q",  "--format",    "svg"};
    for (const Args& more :
         {Args{"--current", "1", "--layer-insulation", "1e5"},
          Args{"--current", "1e-6", "--stamping", "11", "--layer-insulation", "1e6"}}) {
        SCOPED_TRACE(more.back());
        const ProgramRun run = RunHalvory(With(svg, more));
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(OwnLines(run.Err).starts_with("halvory: --layer-insulation \"" + more.back() +
                                                  "\" is out of range: from 0 to 5 mm"))
            << run.Err;
    }
    for (const Args& more :
         {Args{"--current", "1", "--layer-insulation", "5"},
          Args{"--current", "0.01", "--stamping", "11", "--layer-insulation", "5"}}) {
        SCOPED_TRACE(more.back());
        QElapsedTimer clock;
        clock.start();
        const ProgramRun run = RunHalvory(With(svg, more));
        EXPECT_LT(clock.elapsed(), 5000); // the program's start and a loaded machine included
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_LT(run.Out.size(), 2u * 1024 * 1024);
        const SvgDocument drawing = ParseSvg(QByteArray::fromStdString(run.Out));
        EXPECT_TRUE(drawing.TextOf("desc").contains(QStringLiteral("is drawn hatched")));
    }
}

TEST(ProgramPaper, WritesItsFiguresInTheUsersLocale) {
    const QTemporaryDir locales;
    const auto german = LocaleEnvironment("de_DE", locales.path().toStdString());
    if (german.empty()) {
        GTEST_SKIP() << "no de_DE locale, and none can be made";
    }
    const ProgramRun run = RunHalvory(ProgramInput{
        .Arguments = With(ExampleByChoices, {"--format", "pdf"}), .Environment = german});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const QString text = Flattened(PdfText(QByteArray::fromStdString(run.Out)));
    EXPECT_TRUE(text.contains(QStringLiteral("Build: 19,68 mm against 16,55 mm of room")));
}

// A PDF and an SVG hold the sheet of one stamping, so they need one; what
// they cannot hold is told in a line, and nothing is written.
TEST(ProgramPaper, ASheetOnPaperNeedsOneStampingAndItsSheet) {
    struct Case {
        const char* Name;
        Args Arguments;
        int Status;
        std::string Err; // its start
    };
    const Case cases[] = {
        {.Name = "a PDF with --compare",
         .Arguments = Example({"--covering", "fine", "--compare", "--format", "pdf"}),
         .Status = 2,
         .Err = "halvory: --format pdf cannot be given with --compare: it draws the sheet of "
                "one stamping\n"},
        {.Name = "an SVG with --compare",
         .Arguments = Example({"--covering", "fine", "--compare", "--format", "svg"}),
         .Status = 2,
         .Err = "halvory: --format svg cannot be given with --compare: it draws the sheet of "
                "one stamping\n"},
        {.Name = "no stamping holds the window area",
         .Arguments = Example(
             {"--nominal", "0.75", "--coated", "0.808", "--window-area", "800", "--format", "svg"}),
         .Status = 1,
         .Err = "halvory: no build sheet: No stamping of Tabel 2 has the window area of 800"},
        {.Name = "no room for the winding",
         .Arguments = With(ExampleByChoices, {"--top-clearance", "20", "--format", "pdf"}),
         .Status = 1,
         .Err = "halvory: no build sheet: "},
        {.Name = "a batch",
         .Arguments = {"design", "--batch", "-", "--format", "pdf"},
         .Status = 2,
         .Err = "halvory: --format cannot be given with --batch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.out"));
        const ProgramRun run = RunHalvory(With(c.Arguments, {"--output", path.toStdString()}));
        EXPECT_EQ(run.ExitStatus, c.Status);
        EXPECT_TRUE(OwnLines(run.Err).starts_with(c.Err)) << run.Err;
        EXPECT_FALSE(QFile::exists(path)) << "written, though the run failed";
    }
}

// Only a PDF or an SVG makes a QGuiApplication, on the offscreen platform
// whatever the environment names, so even a platform that cannot be had
// stands in no one's way; the other forms start no platform at all.
TEST(ProgramPaper, OnlyThePaintedFormsStartTheOffscreenPlatform) {
    struct Case {
        const char* Format;
        bool Painted;
    };
    const Case cases[] = {{.Format = "pdf", .Painted = true},
                          {.Format = "svg", .Painted = true},
                          {.Format = "sheet", .Painted = false},
                          {.Format = "json", .Painted = false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        // The dynamic loader names each library it loads; a platform is one.
        const ProgramRun run = RunHalvory(
            ProgramInput{.Arguments = With(ExampleByChoices, {"--format", c.Format}),
                         .Environment = {{"LD_DEBUG", "files"}, {"QT_QPA_PLATFORM", "xcb"}}});
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.Err.find("platforms/libqoffscreen.so") != std::string::npos, c.Painted);
        EXPECT_EQ(run.Err.find("platforms/libqxcb.so"), std::string::npos);
    }
}

} // namespace
} // namespace halvory::test
