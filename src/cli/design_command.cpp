// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_command.h"

#include "cli/batch.h"
#include "cli/byte_source.h"
#include "cli/command_start.h"
#include "cli/design_output.h"
#include "cli/design_request.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/option_parser.h"
#include "cli/output_sink.h"
#include "cli/shown_text.h"
#include "cli/whole_design.h"

#include <QString>

#include <memory>

namespace halvory::cli {
namespace {

constexpr std::string_view Json = "json";
static_assert(!detail::Find(RowOf(Field::DesignFormat).Choices, Json).empty(),
              "--format of a design offers json");

// Standard output, or the file that --output names ("-" is standard output too).
class Output {
public:
    explicit Output(const GivenOptions& given) {
        const std::string path = given.ValueOr(Field::Output);
        if (!given.Given(Field::Output) || path == "-") {
            sink_ = std::make_unique<StandardOutput>();
            return;
        }
        auto file = std::make_unique<OutputFile>();
        opened_ = file->Open(QString::fromStdString(path));
        sink_ = std::move(file);
    }

    // Whether it is ready to be written; when not, it has told why.
    bool Ready() const {
        if (!opened_) {
            Tell("the output could not be written to " + sink_->ErrorText());
        }
        return opened_;
    }

    OutputSink& Sink() { return *sink_; }

private:
    std::unique_ptr<OutputSink> sink_;
    bool opened_ = true;
};

int RunOne(const GivenOptions& given) {
    FieldTexts texts{};
    for (const FieldRow& row : Fields) {
        if (IsInput(row) && given.Given(row.Of)) {
            texts[static_cast<std::size_t>(row.Of)] =
                *given.Values[static_cast<std::size_t>(row.Of)];
        }
    }
    const RequestReading reading = ReadRequest(texts, Naming::Options);
    if (!reading.Request) {
        if (reading.AboutInputs) {
            TellUsage(reading.Error, Command::Design);
        } else {
            Tell(reading.Error);
        }
        return UsageError;
    }
    const DesignOutcome outcome = WorkOutDesign(*reading.Request, Naming::Options);
    if (const std::string choice = AdvisedChoice(outcome);
        !choice.empty() && !given.Given(Field::Quiet)) {
        Tell(choice);
    }
    const bool json = given.ValueOr(Field::DesignFormat) == Json;
    if (outcome.Status != DesignStatus::Designed) {
        // The window's words, and after them, as a sentence of their own, the
        // figure the choice fell short of.
        std::string told = outcome.Message;
        if (!outcome.HeldAgainst.empty()) {
            told += (told.ends_with('.') ? " " : ". ") + outcome.HeldAgainst;
        }
        Tell(told);
        // What was given cannot be designed at all: there is no design to show.
        if (outcome.Status == DesignStatus::Invalid) {
            return UsageError;
        }
        if (!json) {
            return NotDesigned;
        }
    }
    // The whole output at once, only after the design has been worked out.
    Output output(given);
    if (!output.Ready()) {
        return UsageError;
    }
    const int written = WriteWhole(output.Sink(), json ? DesignJson(outcome) : DesignText(outcome));
    return written != Done                            ? written
           : outcome.Status == DesignStatus::Designed ? Done
                                                      : NotDesigned;
}

int RunBatchOption(const GivenOptions& given) {
    // A batch's columns give what the options give one design.
    for (const FieldRow& row : Fields) {
        if (IsInput(row) && given.Given(row.Of)) {
            TellUsage(NameOf(row.Of, Naming::Options) +
                          " cannot be given with --batch: the batch's columns give it",
                      Command::Design);
            return UsageError;
        }
    }
    if (given.Given(Field::DesignFormat)) {
        TellUsage("--format cannot be given with --batch: a batch is written as CSV",
                  Command::Design);
        return UsageError;
    }
    const std::string path = given.ValueOr(Field::Batch);
    FileSource input(path);
    if (!input.IsOpen()) {
        Tell("the batch " + Shown(path) + " cannot be read: " + input.ErrorText());
        return UsageError;
    }
    Output output(given);
    if (!output.Ready()) {
        return UsageError;
    }
    // Row by row where someone may be feeding the rows and reading the outcomes.
    const BatchResult result =
        RunBatch(input, output.Sink(), !input.IsRegularFile() && output.Sink().SeenAsWritten());
    if (!result.Error.empty()) {
        Tell(result.Error);
    }
    return result.Status;
}

} // namespace

int RunDesignCommand(std::span<const std::string> arguments) {
    const CommandStart start = StartCommand(arguments, Command::Design);
    if (!start.Options) {
        return start.Status;
    }
    const GivenOptions& given = *start.Options;
    if (!given.Arguments.empty()) {
        TellUsage("unexpected argument " + Shown(given.Arguments.front(), '\''), Command::Design);
        return UsageError;
    }
    if (const std::string wrong = WrongChoice(given, Command::Design); !wrong.empty()) {
        Tell(wrong);
        return UsageError;
    }
    return given.Given(Field::Batch) ? RunBatchOption(given) : RunOne(given);
}

} // namespace halvory::cli
