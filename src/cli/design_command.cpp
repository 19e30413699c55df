// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_command.h"

#include "cli/batch.h"
#include "cli/byte_source.h"
#include "cli/design_output.h"
#include "cli/design_request.h"
#include "cli/exit_status.h"
#include "cli/output_sink.h"
#include "cli/whole_design.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace halvory::cli {
namespace {

struct FieldOption {
    Field Of;
    const char* ValueName;
    const char* Description;
};

constexpr std::array<FieldOption, FieldCount> FieldOptions{{
    {Field::Voltage, "volts", "Operating voltage of the choke (required)."},
    {Field::Current, "amperes", "Operating current (required)."},
    {Field::Frequency, "hertz", "Operating frequency (required)."},
    {Field::TurnsPerVolt, "turns",
     "Turns per volt; the proposal for the rating unless given, required above 1000 VA."},
    {Field::MaxFluxDensity, "Wb/m2", "Maximum flux density in the core (1.0)."},
    {Field::CurrentDensity, "A/mm2", "Current density in the conductor (2.3)."},
    {Field::StackingFactor, "factor", "Stacking factor of the laminations (0.9)."},
    {Field::AirGapCount, "count", "Number of air gaps in series with the flux path (2)."},
    {Field::NominalDiameter, "mm", "Nominal diameter of the chosen wire, with --coated."},
    {Field::CoatedDiameter, "mm", "Coated diameter of the chosen wire, with --nominal."},
    {Field::Covering, "grade",
     "fine, medium, thick or extra-thick: the adviser chooses the wire in that covering."},
    {Field::WindowArea, "mm2",
     "Window area of the chosen lamination; the adviser chooses one unless given."},
}};

void Tell(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

QString Usage(const QCommandLineParser& parser) {
    // QCommandLineParser names the program only; this command has a word of its own.
    QString help = parser.helpText();
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: halvory design [options]") + help.mid(lineEnd);
}

class DesignCommand {
public:
    DesignCommand() {
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.setApplicationDescription(
            QStringLiteral("Works out a whole choke design without the window and writes its "
                           "design report, or a batch of designs from a CSV table.\nNumbers are "
                           "written with a point in any locale.\nExit status: 0 designed (every "
                           "row of a batch), 1 not designed (a choice refused, a stage failed, "
                           "nothing in the tables fits), 2 the options or the batch cannot be "
                           "read, or the output cannot be written."));
        for (const FieldOption& option : FieldOptions) {
            fields_[static_cast<std::size_t>(option.Of)] = std::make_unique<QCommandLineOption>(
                QString::fromStdString(NameOf(option.Of, Naming::Options).substr(2)),
                QString::fromUtf8(option.Description), QString::fromUtf8(option.ValueName));
            parser_.addOption(*fields_[static_cast<std::size_t>(option.Of)]);
        }
        parser_.addOption(format_);
        parser_.addOption(output_);
        parser_.addOption(batch_);
    }

    int Run(const QStringList& arguments) {
        if (!parser_.parse(QStringList{QStringLiteral("halvory")} + arguments)) {
            Tell("Error: " + parser_.errorText().toStdString());
            std::fputs(Usage(parser_).toLocal8Bit().constData(), stderr);
            return UsageError;
        }
        if (parser_.isSet(help_) || parser_.isSet(QStringLiteral("help-all"))) {
            std::fputs(Usage(parser_).toLocal8Bit().constData(), stdout);
            return Done;
        }
        if (const QStringList extra = parser_.positionalArguments(); !extra.isEmpty()) {
            Tell("Error: unexpected argument \"" + extra.first().toStdString() + "\".");
            return UsageError;
        }
        for (const QString& name : parser_.optionNames()) {
            if (parser_.values(name).size() > 1) {
                Tell("Error: --" + name.toStdString() + " is given more than once.");
                return UsageError;
            }
        }
        return parser_.isSet(batch_) ? RunBatchOption() : RunOne();
    }

private:
    int RunOne() {
        const QString format = parser_.value(format_);
        if (parser_.isSet(format_) && format != QLatin1String("text") &&
            format != QLatin1String("json")) {
            Tell("Error: --format must be text or json.");
            return UsageError;
        }
        std::array<std::string, FieldCount> values;
        FieldTexts texts{};
        for (std::size_t i = 0; i < FieldCount; ++i) {
            if (parser_.isSet(*fields_[i])) {
                values[i] = parser_.value(*fields_[i]).toStdString();
                texts[i] = values[i];
            }
        }
        const RequestReading reading = ReadRequest(texts, Naming::Options);
        if (!reading.Request) {
            Tell(reading.Error);
            return UsageError;
        }
        const DesignOutcome outcome = WorkOutDesign(*reading.Request, Naming::Options);
        if (const std::string choice = AdvisedChoice(outcome); !choice.empty()) {
            Tell(choice);
        }
        if (outcome.Status != DesignStatus::Designed) {
            Tell(outcome.Message);
            return outcome.Status == DesignStatus::Invalid ? UsageError : NotDesigned;
        }
        const std::string bytes =
            format == QLatin1String("json") ? DesignJson(outcome) : DesignText(outcome);
        return Write(bytes);
    }

    // The whole output at once, only after the design has succeeded.
    int Write(const std::string& bytes) {
        StandardOutput standardOutput;
        OutputFile file;
        OutputSink& sink = parser_.isSet(output_) ? static_cast<OutputSink&>(file) : standardOutput;
        if ((parser_.isSet(output_) && !file.Open(parser_.value(output_))) || !sink.Write(bytes) ||
            !sink.Finish()) {
            Tell("Error: the output could not be written to " + sink.ErrorText());
            return UsageError;
        }
        return Done;
    }

    int RunBatchOption() {
        // A batch's columns give what the options give one design.
        for (const auto& option : fields_) {
            if (parser_.isSet(*option)) {
                Tell("Error: --" + option->names().first().toStdString() +
                     " cannot be given with --batch: the batch's columns give it.");
                return UsageError;
            }
        }
        if (parser_.isSet(format_)) {
            Tell("Error: --format cannot be given with --batch: a batch is written as CSV.");
            return UsageError;
        }
        const std::string path = parser_.value(batch_).toStdString();
        FileSource input(path);
        if (!input.IsOpen()) {
            Tell("Error: the batch " + path + " cannot be read: " + input.ErrorText());
            return UsageError;
        }
        StandardOutput standardOutput;
        OutputFile file;
        OutputSink& sink = parser_.isSet(output_) ? static_cast<OutputSink&>(file) : standardOutput;
        if (parser_.isSet(output_) && !file.Open(parser_.value(output_))) {
            Tell("Error: the output could not be written to " + sink.ErrorText());
            return UsageError;
        }
        const BatchResult result = RunBatch(input, sink);
        if (!result.Error.empty()) {
            Tell(result.Error);
        }
        return result.Status;
    }

    QCommandLineParser parser_;
    const QCommandLineOption help_ = parser_.addHelpOption();
    std::array<std::unique_ptr<QCommandLineOption>, FieldCount> fields_;
    QCommandLineOption format_{QStringLiteral("format"),
                               QStringLiteral("text (the design report, as the window writes it) "
                                              "or json."),
                               QStringLiteral("text|json")};
    QCommandLineOption output_{QStringLiteral("output"),
                               QStringLiteral("Write to this file, replaced as a whole, instead "
                                              "of standard output."),
                               QStringLiteral("file")};
    QCommandLineOption batch_{QStringLiteral("batch"),
                              QStringLiteral("Work out every row of this CSV table (- for "
                                             "standard input) and write a CSV table of "
                                             "outcomes."),
                              QStringLiteral("file|-")};
};

} // namespace

int RunDesignCommand(const QStringList& arguments) {
    DesignCommand command;
    return command.Run(arguments);
}

} // namespace halvory::cli
