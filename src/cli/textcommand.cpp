// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/textcommand.h"

#include "cli/handrecordcommand.h"
#include "cli/json.h"
#include "cli/sessioncommand.h"
#include "cli/webpagecommand.h"

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/playvalues.h"
#include "analysis/protocol.h"
#include "analysis/solver.h"
#include "article/htmlfragment.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "cli/articlecommand.h"
#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/dealdocument.h"
#include "deal/dealervulnerability.h"
#include "deal/dealfields.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/shownhands.h"
#include "deal/vocabulary.h"
#include "formats/clipboarddeal.h"
#include "formats/codes.h"
#include "formats/dealforms.h"
#include "handimport/candidates.h"
#include "handimport/conversion.h"
#include "handimport/handanalysis.h"
#include "picture/diagrampicture.h"
#include "picture/picturefile.h"
#include "text/editorappend.h"
#include "text/failure.h"
#include "text/linelist.h"
#include "text/strings.h"

#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

namespace {

// Arguments or input the command cannot take; the usage follows the reason.
struct UsageError
{
    QString reason;
};

// A plain message box of the editor: shown as it is, no "." added.
struct ShownMessage
{
    QString text;
};

// A calculation that took longer than the caller allowed.
struct TimedOut
{
    QString text;
};

// A failure reaches standard error as the error box shows it.
QString errorBoxText(const QString &message)
{
    return AsSentence(message);
}

// The text as the editor holds it once pasted: CR LF, a lone CR and a lone LF each become CR LF.
QString withCrLfBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += u"\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

// UTF-8 cannot carry half a character: a lone surrogate that a transformation leaves (one that drops
// a fixed number of code units, say) is written as U+FFFD instead of the "?" Qt would write.
QByteArray utf8(QString text)
{
    QChar *c = text.data(); // the moved-in result is not shared, so this copies nothing
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate())
            ++i;
        else if (c[i].isSurrogate())
            c[i] = QChar::ReplacementCharacter;
    }
    return text.toUtf8();
}

// A selection edge between the two halves of a character would cut it in two; the editor's caret
// never stands there.
void expectWholeCharacters(QStringView text, int start, int length)
{
    const auto splits = [text](qsizetype at) {
        return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
    };
    const qsizetype first = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype last = first + std::clamp<qsizetype>(length, 0, text.size() - first);
    if (splits(first) || splits(last))
        throw UsageError { u"the selection %1 %2 cuts a character in two"_s.arg(start).arg(length) };
}

int readNumber(const QString &argument)
{
    if (const auto value = text::TryStrToInt(argument))
        return *value;
    throw UsageError { errorBoxText(u"'%1' is not a valid integer value"_s.arg(argument)) };
}

void expectArguments(const QStringList &args, qsizetype count)
{
    if (args.size() - 1 > count)
        throw UsageError { u"too many arguments for %1"_s.arg(args.front()) };
    if (args.size() - 1 < count)
        throw UsageError { u"%1 needs %2 argument(s)"_s.arg(args.front()).arg(count) };
}

handimport::InputLayout parseLayout(const QStringList &args)
{
    QString name = u"nv"_s; // the Input menu's mark at start
    const QStringList options = args.mid(1);
    if (options.size() == 2 && options[0] == u"--layout")
        name = options[1];
    else if (options.size() == 1 && options[0].startsWith(u"--layout="))
        name = options[0].sliced(9);
    else if (!options.isEmpty())
        throw UsageError { u"convert takes only --layout nv|n|diagram|bbo"_s };

    if (name == u"nv")
        return handimport::InputLayout::NorthWestEastSouth;
    if (name == u"n")
        return handimport::InputLayout::NorthEastSouthWest;
    if (name == u"diagram")
        return handimport::InputLayout::Diagram;
    if (name == u"bbo")
        return handimport::InputLayout::Bbo;
    throw UsageError { u"unknown layout '%1' (nv, n, diagram or bbo)"_s.arg(name) };
}

// The deal fields from lines "EditNN=text", "Melding=text" and "Udspil=text"; the text is everything after
// the first "=", blanks included, as an edit field holds it. Beside them the lines clipboard-deal writes
// for what no field shows: "Spilforløb=" the play as card codes and a claim, "Kontrakt=" the contract a
// form named beside its auction; "Spilforløbsfejl=" (a play refused) and empty lines are passed over. A
// field named twice is refused, since one of the two texts would be lost without a word.
deal::DealFields parseFields(QStringView input)
{
    deal::DealFields fields;
    QSet<QString> given;
    const QStringList lines = text::splitLines(input);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || line.startsWith(u"Spilforløbsfejl="))
            continue;
        // The play and the contract a form named beside its auction, as clipboard-deal writes them.
        if (line.startsWith(u"Spilforløb=") || line.startsWith(u"Kontrakt=")) {
            const QString name = line.first(line.indexOf(u'='));
            if (given.contains(name))
                throw UsageError { u"input line %1 names %2 a second time"_s.arg(i + 1).arg(name) };
            given.insert(name);
            const QStringView value = QStringView(line).sliced(name.size() + 1);
            if (name == u"Kontrakt") {
                fields.contract = formats::ReadContractLine(value);
                if (!fields.contract)
                    throw UsageError { u"input line %1 is not Kontrakt=CONTRACT SEAT (4HX S)"_s.arg(i + 1) };
            } else {
                fields.play = formats::ReadPlayCodes(value);
                if (!fields.play)
                    throw UsageError {
                        u"input line %1 is not Spilforløb= with card codes and a claim (SQ SA S2 D3 9)"_s.arg(
                            i + 1)
                    };
            }
            continue;
        }
        if (QString *text = line.startsWith(u"Melding=") ? &fields.auction
                : line.startsWith(u"Udspil=")            ? &fields.lead
                                                         : nullptr) {
            const QString name = line.first(line.indexOf(u'='));
            if (given.contains(name))
                throw UsageError { u"input line %1 names %2 a second time"_s.arg(i + 1).arg(name) };
            given.insert(name);
            *text = line.sliced(name.size() + 1);
            continue;
        }
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        const auto number = line.size() >= 7 && line.startsWith(u"Edit") && digit(line[4]) && digit(line[5])
                && line[6] == u'='
            ? text::TryStrToInt(QStringView(line).sliced(4, 2))
            : std::nullopt;
        if (!number || *number < deal::DealFields::First || *number > deal::DealFields::Last)
            throw UsageError { u"input line %1 is not EditNN=text with NN from 17 to 38"_s.arg(i + 1) };
        const QString name = u"Edit"_s + text::IntToStr(*number);
        if (given.contains(name))
            throw UsageError { u"input line %1 names %2 a second time"_s.arg(i + 1).arg(name) };
        given.insert(name);
        fields[*number] = line.sliced(7);
    }
    return fields;
}

deal::ShownHands readHands(const QString &letters)
{
    if (const auto shown = deal::ReadShownHands(letters))
        return *shown;
    throw UsageError { u"--hands takes seat letters, N Ø S V or N E S W (got '%1')"_s.arg(letters) };
}

// The options of "diagram", "picture" and "position": the hands shown; for a picture the file and its
// kind; for a picture or a position the trick the position is taken after, and for a position whether
// it is written as data.
enum class DiagramCommand { Diagram, Picture, Position };

struct DiagramOptions
{
    deal::ShownHands shown;
    QString file;
    bool svg = false;
    std::optional<int> after;
    bool json = false;
};

DiagramOptions parseDiagramOptions(const QStringList &args, DiagramCommand command)
{
    const bool picture = command == DiagramCommand::Picture;
    const bool trick = command != DiagramCommand::Diagram;
    DiagramOptions options;
    bool handsGiven = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args[i];
        const auto value = [&](const QString &name) -> std::optional<QString> {
            if (option == name) {
                if (i + 1 == args.size())
                    throw UsageError { u"%1 needs a value"_s.arg(name) };
                return args[++i];
            }
            if (option.startsWith(name + u'='))
                return option.sliced(name.size() + 1);
            return std::nullopt;
        };
        if (const auto letters = value(u"--hands"_s); letters && !handsGiven) {
            options.shown = readHands(*letters);
            handsGiven = true;
            continue;
        }
        if (trick && !options.after) {
            if (const auto after = value(u"--after"_s)) {
                options.after = readNumber(*after);
                continue;
            }
        }
        if (command == DiagramCommand::Position && !options.json && option == u"--json") {
            options.json = true;
            continue;
        }
        if (picture && options.file.isEmpty()) {
            if (const auto png = value(u"--png"_s)) {
                options.file = *png;
                continue;
            }
            if (const auto svg = value(u"--svg"_s)) {
                options.file = *svg;
                options.svg = true;
                continue;
            }
        }
        switch (command) {
        case DiagramCommand::Diagram:
            throw UsageError { u"diagram takes only --hands LETTERS"_s };
        case DiagramCommand::Picture:
            throw UsageError { u"picture takes --png FILE or --svg FILE, --hands LETTERS and --after N"_s };
        case DiagramCommand::Position:
            throw UsageError { u"position takes only --after N, --json and --hands LETTERS"_s };
        }
    }
    if (picture && options.file.isEmpty())
        throw UsageError { u"picture needs --png FILE or --svg FILE"_s };
    return options;
}

// The position of "position" and "picture --after N"; its problem as the message.
deal::Position playedPosition(const deal::DealFields &fields, std::optional<int> after)
{
    const deal::PositionReading reading = deal::ReadDealPosition(deal::ReadDealFields(fields), after);
    if (!reading.position)
        throw ShownMessage { reading.problem };
    return *reading.position;
}

// The deal's picture, or with --after the position's, written to its file atomically as the editor
// saves; nothing on standard output.
QString picture(QStringView input, const DiagramOptions &options, deal::Language language)
{
    const deal::DealFields fields = parseFields(input);
    const std::optional<deal::Position> position
        = options.after ? std::optional(playedPosition(fields, options.after)) : std::nullopt;
    // The fonts are the window system's: main() sets up an application without a screen.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Failure(u"picture needs the fonts of an application"_s);
    const picture::DiagramLayout layout = position
        ? picture::LayOutPosition(*position, options.shown, {}, language,
            deal::DealPositionTask(deal::ReadDealFields(fields), *position))
        : picture::LayOutDiagram(fields, options.shown, language);
    if (const auto failure = picture::SaveDiagramPicture(
            options.file, options.svg ? picture::PictureKind::Svg : picture::PictureKind::Png, layout))
        throw ShownMessage { *failure };
    return {};
}

// The position block, or with --json the position as data: the trick it follows, who leads, each
// hand as a PBN hand ("AK.Q2.."), and the tricks of each pair.
QString position(QStringView input, const DiagramOptions &options, deal::Language language)
{
    const deal::DealFields fields = parseFields(input);
    const deal::Position position = playedPosition(fields, options.after);
    // The block "Indsæt slutposition" inserts, its target what the play gave the side on lead.
    if (!options.json)
        return text::AppendedLines(true,
            deal::BuildPositionBlock(position, options.shown, {}, language,
                deal::DealPositionTask(deal::ReadDealFields(fields), position))
                .lines());
    QList<json::Member> hands;
    for (const deal::Seat seat : deal::Seats) {
        const deal::Hand &hand = position.hands[deal::IndexOf(seat)];
        hands.append({ deal::SeatCodes.sliced(static_cast<qsizetype>(seat), 1),
            json::String(QStringList(hand.suits.begin(), hand.suits.end()).join(u'.')) });
    }
    return json::Object({ { u"after", json::Number(position.after) },
               { u"leader",
                   json::String(deal::SeatCodes.sliced(static_cast<qsizetype>(position.leader), 1)) },
               { u"hands", json::Object(hands) }, { u"tricks_ns", json::Number(position.tricksNS) },
               { u"tricks_ew", json::Number(position.tricksEW) } })
        + u'\n';
}

QString analyse(QStringView input)
{
    // "Analysér" clears the article and appends one line per input line.
    QStringList analysed;
    for (const QString &line : text::splitLines(input))
        analysed.append(handimport::AnalyseHandLine(line));
    return text::AppendedLines(true, analysed);
}

QString candidates(QStringView input)
{
    QStringList found;
    for (const QString &line : text::splitLines(input)) {
        if (auto candidate = handimport::FindCandidateLine(line))
            found.append(std::move(*candidate));
    }
    return text::AppendedLines(true, found);
}

QString convert(const QString &input, handimport::InputLayout layout)
{
    // Outside a window nothing wraps, so the editor's display lines are the text's own lines.
    const auto conversion = handimport::ConvertCardDistribution(text::splitLines(input), input, layout);
    if (conversion.message)
        throw ShownMessage { *conversion.message };
    return text::AppendedLines(true, conversion.lines);
}

// The board of "clipboard-deal --board N" (or --board=N), standing in for the typed "Spil nummer".
std::optional<int> parseBoard(const QStringList &args)
{
    const QStringList options = args.mid(1);
    if (options.isEmpty())
        return std::nullopt;
    if (options.size() == 2 && options[0] == u"--board")
        return readNumber(options[1]);
    if (options.size() == 1 && options[0].startsWith(u"--board="))
        return readNumber(options[0].sliced(8));
    throw UsageError { u"clipboard-deal takes only --board N"_s };
}

QString clipboardDeal(QStringView input, std::optional<int> board)
{
    const formats::ClipboardDealReading reading
        = formats::PageChange(formats::ReadClipboardDeal(input, board));
    if (reading.message())
        throw ShownMessage { *reading.message() };
    // Every field the paste would change, the emptied ones as "EditNN=" and "Melding=".
    QString listing;
    for (const deal::FieldAssignment &assignment : reading.fields)
        listing += u"Edit"_s + text::IntToStr(assignment.edit) + u'=' + assignment.text + u'\n';
    if (reading.auction)
        listing += u"Melding="_s + *reading.auction + u'\n';
    if (reading.lead)
        listing += u"Udspil="_s + *reading.lead + u'\n';
    if (reading.contract)
        listing += u"Kontrakt="_s + formats::ContractLine(*reading.contract) + u'\n';
    if (reading.playFault)
        listing += u"Spilforløbsfejl="_s + deal::PlayFaultText(*reading.playFault) + u'\n';
    else if (reading.play)
        listing += u"Spilforløb="_s + formats::PlayCodes(*reading.play) + u'\n';
    return listing;
}

formats::DealForm parseForm(const QStringList &args)
{
    expectArguments(args, 1);
    if (args[1] == u"pbn")
        return formats::DealForm::Pbn;
    if (args[1] == u"lin")
        return formats::DealForm::Lin;
    if (args[1] == u"url")
        return formats::DealForm::HandViewer;
    throw UsageError { u"unknown form '%1' (pbn, lin or url)"_s.arg(args[1]) };
}

QString exportDeal(QStringView input, formats::DealForm form)
{
    const formats::DealExport written
        = formats::ExportDeal(parseFields(input), form, QStringLiteral(VEDHOLT_HAND_VIEWER_URL));
    if (written.message)
        throw ShownMessage { *written.message };
    // A PBN game ends in its own line break; the one-line forms get one.
    return written.text.endsWith(u'\n') ? written.text : written.text + u'\n';
}

QString dealer(const QString &board)
{
    if (const auto text = deal::DealerVulnerability(text::StrToInt(board)))
        return *text + u'\n';
    return {}; // the field keeps its text
}

// The options of "dd" and "leads": --raw, --timeout SECONDS (a decimal number above 0).
struct CalculationOptions
{
    bool raw = false;
    std::optional<double> timeout;
};

CalculationOptions parseCalculationOptions(const QStringList &args)
{
    CalculationOptions options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--raw") {
            options.raw = true;
        } else if (args[i] == u"--timeout" && i + 1 < args.size()) {
            bool ok = false;
            options.timeout = args[++i].toDouble(&ok);
            if (!ok || !(*options.timeout > 0))
                throw UsageError { u"--timeout needs a number of seconds above 0"_s };
        } else {
            throw UsageError { u"%1 takes only --raw and --timeout SECONDS"_s.arg(args.front()) };
        }
    }
    return options;
}

// The solver cannot be stopped, so it runs on a thread of its own that is left behind when the time
// is up; the process then ends without waiting for it.
template <typename Result> Result solveWithin(std::function<Result()> solve, double seconds)
{
    struct Outcome
    {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, solve = std::move(solve)] {
        std::optional<Result> result;
        std::exception_ptr failure;
        try {
            result = solve();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(outcome->mutex);
        outcome->result = std::move(result);
        outcome->failure = failure;
        outcome->done.notify_all();
    }).detach();

    std::unique_lock lock(outcome->mutex);
    const auto finished = [&outcome] { return outcome->result || outcome->failure; };
    if (!outcome->done.wait_for(lock, std::chrono::duration<double>(seconds), finished))
        throw TimedOut { u"Beregningen tog mere end %1 sekunder"_s.arg(seconds) };
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    return *outcome->result;
}

template <typename Result> Result solve(std::function<Result()> solver, const CalculationOptions &options)
{
    return options.timeout ? solveWithin(std::move(solver), *options.timeout) : solver();
}

QString doubleDummy(QStringView input, const CalculationOptions &options, deal::Language language)
{
    const analysis::SolverDeal ready = analysis::DealForSolver(parseFields(input), language);
    if (!ready.deal)
        throw ShownMessage { ready.reason };
    const analysis::DoubleDummy solved
        = solve<analysis::DoubleDummy>([dealt = *ready.deal] { return analysis::Solve(dealt); }, options);
    if (options.raw)
        return analysis::RawResult(solved);
    return text::AppendedLines(
        true, analysis::DoubleDummyBlock(solved.table, analysis::ParLine(solved.par, language), language));
}

QString leads(QStringView input, const CalculationOptions &options, deal::Language language)
{
    const deal::DealFields fields = parseFields(input);
    const analysis::LeadDeal ready = analysis::DealForLeads(fields, language);
    if (!ready.deal)
        throw ShownMessage { ready.reason };
    const analysis::LeadResult solved = solve<analysis::LeadResult>(
        [dealt = *ready.deal, contract = ready.contract] { return analysis::SolveLeads(dealt, contract); },
        options);
    if (options.raw)
        return analysis::RawLeads(solved);
    return text::AppendedLines(
        true, analysis::LeadBlock(solved, analysis::TypedLead(fields.lead, language), language));
}

QString session(const SessionOptions &options, deal::Language language)
{
    const formats::SessionFile file = formats::ReadSessionFile(options.path, language);
    if (!file.reason.isEmpty())
        throw ShownMessage { file.reason };
    const QList<analysis::BoardAnalysis> analyses = AnalyseSession(
        file.session, [](const QList<deal::Deal> &deals) { return analysis::SolveTables(deals); },
        [](const deal::Deal &dealt, const deal::Contract &contract) {
            return analysis::SolveLeads(dealt, contract);
        },
        SessionProgressOnStandardError, LeadsProgressOnStandardError);
    const QList<qsizetype> listed = ListedBoards(file.session, analyses, options.flags, options.top);
    if (options.json)
        return SessionJson(file.session, analyses, listed, language);
    return SessionList(file.session, analyses, listed, language);
}

// The options of "play": --json, --timeout SECONDS as for dd, --board N as for clipboard-deal.
struct PlayOptions
{
    bool json = false;
    CalculationOptions calculation;
    std::optional<int> board;
};

PlayOptions parsePlayOptions(const QStringList &args)
{
    PlayOptions options;
    QStringList rest { args.front() };
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--json") {
            options.json = true;
        } else if (args[i] == u"--board" && i + 1 < args.size()) {
            options.board = readNumber(args[++i]);
        } else if (args[i] == u"--timeout" && i + 1 < args.size()) {
            rest << args[i] << args[i + 1];
            ++i;
        } else {
            throw UsageError { u"play takes only --json, --timeout SECONDS and --board N"_s };
        }
    }
    options.calculation = parseCalculationOptions(rest);
    return options;
}

bool isFieldListing(QStringView input)
{
    for (const QString &line : text::splitLines(input)) {
        if (!line.isEmpty())
            return line.startsWith(u"Edit") || line.startsWith(u"Melding=") || line.startsWith(u"Udspil=")
                || line.startsWith(u"Spilforløb") || line.startsWith(u"Kontrakt=");
    }
    return false;
}

// The deal fields of the input with their play: lines as clipboard-deal writes them (a play it
// refused, "Spilforløbsfejl=", is the message), or a text in one of the forms that carry a play,
// read as a paste reads it.
deal::DealFields playFields(QStringView input, std::optional<int> board)
{
    if (isFieldListing(input)) {
        for (const QString &line : text::splitLines(input)) {
            if (line.startsWith(u"Spilforløbsfejl="))
                throw ShownMessage { line.sliced(16) };
        }
        return parseFields(input);
    }
    const formats::ClipboardDealReading reading
        = formats::PageChange(formats::ReadClipboardDeal(input, board));
    if (reading.message())
        throw ShownMessage { *reading.message() };
    if (reading.playFault)
        throw ShownMessage { deal::PlayFaultText(*reading.playFault) };
    deal::DealFields fields;
    for (const deal::FieldAssignment &assignment : reading.fields)
        fields[assignment.edit] = assignment.text;
    fields.auction = reading.auction.value_or(QString());
    fields.lead = reading.lead.value_or(QString());
    fields.play = reading.play;
    fields.contract = reading.contract;
    return fields;
}

// The play's table as data: declarer, strain, dd_start, claim and the tricks, each with its leader,
// cards as card codes ("ST" the ten of spades), winner (null for a trick not finished) and dd, the
// value after each card.
QString playJson(const analysis::PlayTable &table)
{
    static constexpr std::array<QStringView, 5> StrainCodes { u"S", u"H", u"D", u"C", u"NT" };
    const auto seat = [](deal::Seat seat) {
        return json::String(deal::SeatCodes.sliced(static_cast<qsizetype>(seat), 1));
    };
    QStringList tricks;
    for (const analysis::TrickRow &row : table.rows) {
        QStringList cards, values;
        for (const analysis::PlayedCardValue &card : row.cards) {
            cards << json::String(formats::CardCode(card.card));
            values << json::Number(card.after);
        }
        tricks << json::Object({ { u"leader", seat(row.leader) }, { u"cards", json::Array(cards) },
            { u"winner", row.winner ? seat(*row.winner) : json::Null() }, { u"dd", json::Array(values) } });
    }
    return json::Object({ { u"declarer", seat(table.contract.declarer) },
               { u"strain", json::String(StrainCodes[deal::IndexOf(table.contract.strain)]) },
               { u"dd_start", json::Number(table.start) }, { u"claim", json::Number(table.claim) },
               { u"tricks", json::Array(tricks) } })
        + u'\n';
}

QString playTable(QStringView input, const PlayOptions &options, deal::Language language)
{
    const deal::DealPlay ready
        = deal::ReadDealPlay(deal::ReadDealFields(playFields(input, options.board), language));
    if (!ready.deal)
        throw ShownMessage { ready.problem };
    // The library crashes on some deals that are not whole; a play that fits is one of whole hands.
    const analysis::SolverDeal whole = analysis::CompleteDeal(*ready.deal, language);
    if (!whole.deal)
        throw ShownMessage { whole.reason };
    analysis::PlayQuestion question { *whole.deal, ready.contract, {} };
    for (const deal::Trick &trick : ready.check.tricks)
        question.cards << trick.cards;
    const analysis::PlayValues values = solve<analysis::PlayValues>(
        [question] { return analysis::SolvePlay(question); }, options.calculation);
    const analysis::PlayTable table
        = analysis::MakePlayTable(ready.contract, ready.check, ready.claim, values);
    if (options.json)
        return playJson(table);
    // The block "Indsæt spilforløb" inserts once the values are in.
    return text::AppendedLines(true,
        deal::BuildPlayBlock(ready.check, ready.contract, ready.claim, analysis::CardValues(table), language)
            .lines());
}

// "--language CODE" or "--language=CODE" before the command: how many arguments it takes, and the
// code; none when the arguments start otherwise.
struct LanguageOption
{
    qsizetype arguments = 0;
    std::optional<QString> code;
};

LanguageOption languageOption(const QStringList &args)
{
    if (args.isEmpty())
        return {};
    if (args.front() == u"--language")
        return { 2, args.size() > 1 ? std::optional(args[1]) : std::nullopt };
    if (args.front().startsWith(u"--language="))
        return { 1, args.front().sliced(11) };
    return {};
}

QString languageCodes()
{
    QStringList codes;
    for (const deal::Language language : deal::Languages)
        codes << deal::LanguageCode(language);
    return codes.join(u", "_s);
}

QString run(const QStringList &allArgs, const std::function<QByteArray()> &readInput, QString &warning)
{
    deal::Language language = deal::Language::Danish;
    const LanguageOption option = languageOption(allArgs);
    if (option.arguments > 0) {
        if (!option.code)
            throw UsageError { u"--language needs a code: %1"_s.arg(languageCodes()) };
        const auto chosen = deal::LanguageOfCode(*option.code);
        // A code the writer mistyped is refused as the editor refuses a field: a message, exit 1.
        if (!chosen)
            throw ShownMessage { u"unknown language '%1'; the codes are %2"_s.arg(
                *option.code, languageCodes()) };
        language = *chosen;
    }
    const QStringList args = allArgs.mid(option.arguments);
    if (args.isEmpty())
        throw UsageError { u"no command given"_s };
    const QString &command = args.front();
    const auto input = [&readInput] { return QString::fromUtf8(readInput()); };

    if (command == u"html") {
        expectArguments(args, 0);
        return article::BuildHtmlFragment(input());
    }
    if (command == u"suits") {
        expectArguments(args, 0);
        return article::InsertSuitSymbols(input(), language);
    }
    if (command == u"pre-all") {
        expectArguments(args, 0);
        return article::WrapAllInPre(input());
    }
    if (command == u"pre") {
        expectArguments(args, 2);
        const int start = readNumber(args[1]);
        const int length = readNumber(args[2]);
        const QString text = withCrLfBreaks(input());
        expectWholeCharacters(text, start, length);
        return article::WrapSelectionInPre(text, start, length);
    }
    if (command == u"analyse") {
        expectArguments(args, 0);
        return analyse(input());
    }
    if (command == u"candidates") {
        expectArguments(args, 0);
        return candidates(input());
    }
    if (command == u"convert") {
        const auto layout = parseLayout(args);
        return convert(input(), layout);
    }
    if (command == u"diagram") {
        const DiagramOptions options = parseDiagramOptions(args, DiagramCommand::Diagram);
        return text::AppendedLines(
            true, deal::BuildDiagramBlock(parseFields(input()), options.shown, language).lines());
    }
    if (command == u"picture") {
        const DiagramOptions options = parseDiagramOptions(args, DiagramCommand::Picture);
        return picture(input(), options, language);
    }
    if (command == u"position") {
        const DiagramOptions options = parseDiagramOptions(args, DiagramCommand::Position);
        return position(input(), options, language);
    }
    if (command == u"clipboard-deal") {
        const auto board = parseBoard(args);
        return clipboardDeal(input(), board);
    }
    if (command == u"export") {
        const auto form = parseForm(args);
        return exportDeal(input(), form);
    }
    if (command == u"dd") {
        const auto options = parseCalculationOptions(args);
        return doubleDummy(input(), options, language);
    }
    if (command == u"leads") {
        const auto options = parseCalculationOptions(args);
        return leads(input(), options, language);
    }
    if (command == u"session") {
        const SessionArguments parsed = ParseSessionArguments(args.mid(1));
        if (!parsed.options)
            throw UsageError { parsed.reason };
        return session(*parsed.options, language);
    }
    if (command == u"handrecord") {
        const HandRecordArguments parsed = ParseHandRecordArguments(args.mid(1));
        if (!parsed.options)
            throw UsageError { parsed.reason };
        if (const auto failure = WriteHandRecords(
                *parsed.options, language,
                [](const QList<deal::Deal> &deals) { return analysis::SolveTables(deals); },
                [](const deal::Deal &dealt, const deal::Contract &contract) {
                    return analysis::SolveLeads(dealt, contract);
                }))
            throw ShownMessage { *failure };
        return QString();
    }
    if (command == u"play") {
        const auto options = parsePlayOptions(args);
        return playTable(input(), options, language);
    }
    if (command == u"webpage") {
        const WebPageRun page = WebPageCommand(
            args.mid(1), option.arguments > 0 ? std::optional(language) : std::nullopt, readInput);
        if (!page.usageError.isEmpty())
            throw UsageError { page.usageError };
        if (!page.message.isEmpty())
            throw ShownMessage { page.message };
        return page.page;
    }
    if (command == u"dealer") {
        expectArguments(args, 1);
        return dealer(args[1]);
    }
    if (command == u"article") {
        const ArticleOutput result = ArticleCommand(
            args.mid(1), readInput, option.arguments > 0 ? std::optional(language) : std::nullopt);
        if (!result.usage.isEmpty())
            throw UsageError { result.usage };
        if (!result.message.isEmpty())
            throw ShownMessage { result.message };
        warning = result.warning;
        return result.text;
    }
    throw UsageError { u"unknown command '%1'"_s.arg(command) };
}

// Why the play does not fit its deal and contract; nothing when it does.
std::optional<QString> playFault(const analysis::PlayQuestion &question)
{
    deal::CardPlay play;
    for (const deal::Card &card : question.cards)
        play.cards << deal::PlayedCard { card, std::nullopt };
    const deal::PlayCheck check = deal::CheckPlay(question.deal, question.contract, play);
    if (check.fault)
        return deal::PlayFaultText(*check.fault);
    return std::nullopt;
}

// The window sends only complete deals and plays that fit them; the library crashes on some
// others, so each is checked again here before the solver sees it.
analysis::Answer calculate(const analysis::Request &request)
{
    if (const auto *tables = std::get_if<analysis::TablesRequest>(&request)) {
        QList<deal::Deal> deals;
        deals.reserve(tables->deals.size());
        for (const deal::Deal &asked : tables->deals) {
            analysis::SolverDeal ready = analysis::CompleteDeal(asked);
            if (!ready.deal)
                return analysis::CalculationFailure { ready.reason };
            deals.append(std::move(*ready.deal));
        }
        return analysis::TablesAnswer { analysis::SolveTables(deals) };
    }
    if (const auto *position = std::get_if<analysis::PositionRequest>(&request)) {
        if (const auto problem = analysis::PositionProblem(position->position))
            return analysis::CalculationFailure { *problem };
        return analysis::SolvePosition(position->position);
    }
    const analysis::SolverDeal ready = analysis::CompleteDeal(analysis::RequestDeal(request));
    if (!ready.deal)
        return analysis::CalculationFailure { ready.reason };
    if (const auto *leads = std::get_if<analysis::LeadsRequest>(&request))
        return analysis::SolveLeads(*ready.deal, leads->contract);
    if (const auto *play = std::get_if<analysis::PlayRequest>(&request)) {
        analysis::PlayQuestion question = play->play;
        question.deal = *ready.deal;
        if (const auto fault = playFault(question))
            return analysis::CalculationFailure { *fault };
        return analysis::SolvePlay(question);
    }
    return analysis::Solve(*ready.deal);
}

} // namespace

bool NeedsFonts(const QStringList &args)
{
    const QStringList command = args.mid(languageOption(args).arguments);
    return !command.isEmpty() && (command.front() == u"picture" || command.front() == u"handrecord");
}

std::optional<QString> CatalogueAsked(const QStringList &args)
{
    const LanguageOption option = languageOption(args);
    if (!option.code || !deal::LanguageOfCode(*option.code) || *option.code == u"da")
        return std::nullopt;
    return option.code;
}

bool ServesCalculations(const QStringList &args)
{
    return args == QStringList { u"dd"_s, u"--serve"_s };
}

void ServeCalculations(const std::function<std::optional<QByteArray>()> &readLine,
    const std::function<bool(const QByteArray &)> &write)
{
    QByteArray input;
    while (const auto line = readLine()) {
        if (!line->isEmpty()) {
            input += *line + '\n';
            continue;
        }
        analysis::Answer answer = analysis::CalculationFailure { u"the request cannot be read"_s };
        try {
            if (const auto request = analysis::ReadRequest(input)) {
                answer = calculate(*request);
            }
        } catch (const Failure &failure) {
            answer = analysis::CalculationFailure { failure.message() };
        }
        input.clear();
        if (!write(analysis::WriteAnswer(answer)))
            return;
    }
}

QString usage()
{
    return uR"(Usage: vedholt-text [--language CODE] COMMAND [ARGUMENTS] < input > output

Runs one of the editor's transformations on the UTF-8 text read from standard input and writes the
result as UTF-8 to standard output, exactly as the editor would hold it: CR LF after every line the
transformation writes. Input bytes that are not UTF-8 are read as U+FFFD; half a character (a lone
UTF-16 surrogate) left by a transformation that cuts off a fixed number of code units is written as
U+FFFD too.

Option:
  --language CODE    before the command: the language diagram, picture, dd, leads and handrecord
                     print the game's words in (ranks, seats, calls, notrump, vulnerability, the
                     headings):
                     da Danish (the default), sv Swedish, nb Norwegian, en English, de German, fr
                     French, es Spanish. The holdings, "Melding" and "Udspil" are read in its
                     letters as well as the Danish and English ones (the German "1K" is 1♦);
                     the holdings and "Giver/zone" are printed in the language. suits reads its
                     suit letters and honours. The messages of a deal that cannot be used are
                     worded in it. An unknown code is a message with exit status 1.
                     The other commands and --raw are not changed by it

Article:
  html               the article as an HTML fragment ("Send html-kode til clipboard")
  suits              suit letters S, H, R, K as symbols where they stand for a suit
                     ("Indsæt korttegn"); with --language that language's letters (en S H D C,
                     de and fr P C K T, es P C D T)
  pre-all            the whole article in one <pre> block ("Præformattér alt")
  pre START LENGTH   the LENGTH characters after the first START in a <pre> block ("Præformattér
                     markeret tekst"). Both count UTF-16 code units, every line break of the input
                     taken as CR LF and counted as two, as the editor counts its selection; values
                     outside the text are brought inside it; an edge inside a character is refused.
  article [--language CODE] [--pbn] [FILE]
                     the article of FILE (standard input without FILE), an article file of ours
                     or a PBN document, as the editor shows it after "Åbn": every live block
                     written in the language (--language after the command or before it; the
                     article's own without it), CR LF after every line. With --pbn the column as
                     a PBN document ("Gem som PBN…"): the prose as commentary before the game it
                     introduces, each deal a game with its tags, auction and play. Input that is
                     neither: exit 1 and the reason.
  webpage [--language CODE] [FILE]
                     the article of FILE (standard input without FILE) as one self-contained
                     HTML5 page for the readers ("Gem som webside…"): prose as paragraphs, <pre>
                     blocks kept, every suit sign named for a screen reader in the language
                     (--language after the command or before it; lang of the page), the red
                     suits a red that reads on white, the whole fitting a 360 pixel wide phone.
                     The file is read as "Åbn" reads it; LF after every line of the page

Import page, each input line read as one editor line (nothing wraps outside a window); the output is
what the article editor holds afterwards when it was empty before:
  analyse            every line as a compact card string ("Analysér")
  candidates         the lines that look like hands, marked <test> ("Find kandidat")
  convert [--layout nv|n|diagram|bbo]
                     the card distribution as a text diagram ("Konvertér"): nv lines in the order
                     N, V, Ø, S (the default, as the editor starts); n in the order N, Ø, S, V;
                     diagram a diagram copied as text; bbo one card to a line under each suit symbol

Deal page:
  diagram [--hands LETTERS]
                     the diagram block ("Indsæt diagram") of the deal fields given on standard
                     input as lines EditNN=text, NN from 17 to 38, and Melding=text (the auction)
                     and Udspil=text (the lead), each field at most once, beside them the lines
                     of clipboard-deal that no field shows (Spilforløb= the play, Kontrakt= the
                     contract a form names beside an auction that stops early, as "4HX S"); a
                     field not given is empty, empty lines and Spilforløbsfejl= are passed over.
                     --hands names the hands shown ("Vis N",
                     "Vis Ø", "Vis S", "Vis V") by their seat letters, N Ø S V or N E S W in any
                     order: --hands NS leaves East and West out, their places empty; all four by
                     default
  picture --png FILE | --svg FILE [--hands LETTERS] [--after N]
                     the diagram of the deal fields given as for diagram, drawn as a picture
                     ("Gem diagram som billede"): the headings, board, dealer and vulnerability,
                     the hands shown, the auction and the lead, written to FILE as a PNG image at
                     twice 96 dpi or as an SVG document with every card as text. FILE is
                     replaced whole or not at all; nothing goes to standard output. With --after
                     N the picture is of the position after N tricks of the play, as position
                     draws it
  position [--after N] [--json] [--hands LETTERS]
                     the position after N whole tricks of the play (Spilforløb=) of the deal
                     fields given as for diagram ("Indsæt slutposition"), after the last whole
                     trick without --after, 0 for the deal before the lead: a <pre> block set as a
                     problem, its board and contract (Spil 7: 3UT af Syd) and, while tricks are
                     left, what the side on lead took of them in the play (Syd spiller ud og skal
                     tage 3 af de sidste 3 stik), then the cards each hand still holds in the
                     diagram's layout (--hands as for
                     diagram), then who is on lead, the tricks of each pair and the trumps ("Syd
                     spiller ud; NS har 8 stik, ØV 2", "Trumf: ingen"). The contract is the
                     auction's, else Kontrakt=. --json writes it as data on one line:
                     {"after": N, "leader": "S", "hands": {"N": "AK.Q2..", "E": "T8..74.8765",
                     ...}, "tricks_ns": 6, "tricks_ew": 2}, the hands N E S W, each as a PBN
                     hand, suits apart by dots, spades first.
                     A deal that fails its check, no play, no contract, a play that does not fit
                     or fewer whole tricks than N: the reason, exit status 1
  clipboard-deal [--board N]
                     the fields a deal on the clipboard changes ("Indsæt fra clipboard"), one line
                     EditNN=text each, in the order they are written, then Melding=text and
                     Udspil=text, LF after each; for a form that carries the play (LIN pc| and
                     mc|, a PBN Play section, the viewer's p=) one more line, Spilforløb= and
                     the cards in playing order as PBN card codes ("SQ SA S2 D3"), then the
                     claim (declarer's tricks) when there is one, or, for a play that does not
                     fit the deal and the auction's contract, Spilforløbsfejl= and the reason
                     ("Stik 3: Øst har ikke ♠2"). A deal read from a form replaces the whole deal:
                     the fields it does not give follow the ones it fills, emptied ("Edit34=",
                     "Melding="). A deal copied as text fills the fields of its lines, keeps the
                     others and empties Melding and Udspil. The text is read
                     as a hand viewer address (a query with two of n, e, s, w, or lin=), a PBN text
                     ([Deal "..."]), a LIN string (md|), a deal string alone (N:AKQ.JT9.8765.432
                     ..., or dealer's n AKQ.JT9.8765.432 e ...), or else as a deal copied as text,
                     line by line. N stands for the board number typed into "Spil nummer": of
                     several PBN games or LIN boards, the one with that board is taken. A deal in
                     one of the forms that fails the check (a card twice, an unknown card, hands of
                     different sizes), and a text whose holdings are not cards (an e-mail, say),
                     is the editor's message instead, and no field is filled
  export pbn|lin|url the deal fields given on standard input as for diagram, written out as one PBN
                     game in the export format of the PBN standard 2.1 (the fifteen tags Event,
                     Site, Date, Board, West, North, East, South, Dealer, Vulnerable, Deal from the
                     dealer, Scoring, Declarer, Contract and Result, "?" for what is not known and
                     "????.??.??" for an unknown date, Declarer and Contract from the auction,
                     then the Auction and Play sections; CR LF after every line), as a LIN string
                     (with mb| and pc|; LF at the end), or as the address of the hand viewer page
                     set when building
                     ()"_s VEDHOLT_HAND_VIEWER_URL uR"()
                     with the deal in its query (a= the auction, p= the lead; LF at the end).
                     Holdings may be written with E K D B or A K Q J, T or 10, in any case, with
                     blanks; "-" or an empty field is a void, a hand of four empty fields unknown.
                     Melding and Udspil take the spellings the deal page takes. A deal that fails
                     the check, or whose auction or lead cannot be read, is a message with exit
                     status 1
  dd [--raw] [--timeout SECONDS]
                     the double-dummy table and the par result ("Indsæt dobbelt dummy") of the
                     deal fields given on standard input as for diagram: a <pre> block with the
                     tricks of each declarer (N, S, Ø, V) in each strain (UT, ♠, ♥, ♦, ♣) and the
                     par line, the score from North-South's side, for the dealer and vulnerability
                     of "Giver/zone" or the board number (North, nobody vulnerable when neither
                     gives them). --raw writes the 20 numbers, row by row, in one line and the par
                     line in the next, LF after each. A deal without four hands of 13 different
                     cards is its reason with exit status 1; a calculation that takes longer than
                     SECONDS (a decimal number) ends with exit status 3
  leads [--raw] [--timeout SECONDS]
                     the opening lead analysed ("Indsæt udspilsanalyse") for the deal fields and
                     Melding=text (the auction, from the dealer of "Giver/zone" or the board
                     number) given on standard input as for diagram: a <pre> block headed by the
                     contract, declarer and leader (the player after declarer), then the leader's
                     cards suit by suit, the cards of a suit that give declarer as many tricks
                     gathered in one group, each group with declarer's tricks and the result
                     against the contract ("-1", "=", "+1"); a group that beats the contract is
                     marked "*", the group of the card in Udspil=text stands in "[ ]". --raw
                     writes the contract in one line ("3UT S", "4♠D N") and the leader's cards in
                     the next, each with declarer's tricks ("♠B=5 ♠T=5 ..."), LF after each. A
                     deal without four hands of 13 different cards, or an auction with no contract
                     ("Ingen kontrakt i meldingen") or one that cannot be read, is its reason with
                     exit status 1; SECONDS as for dd
  play [--json] [--timeout SECONDS] [--board N]
                     the card play told trick by trick with what each card did double dummy: the
                     deal fields and the play as clipboard-deal writes them (Spilforløb=), or a
                     PBN, LIN or viewer text that carries a play, read as a paste reads it (--board
                     picks one game of several), as the block "Indsæt spilforløb" inserts it:
                     "<pre>", a line per trick, its number and each card in playing order as the
                     player's seat letter and the card, "*" after a card that cost its side a
                     trick double dummy (declarer's tricks, counting those won, both sides at
                     their best from there, fall after a card of declarer's side or rise after a
                     defender's); the claim, when the play ends in one; where the play turned
                     (Stik 4: ♦8 kostede et stik (11 → 10), or Intet kort kostede et stik);
                     what the mark means; "</pre>". --json writes the values as data in one line:
                     {"declarer": "S", "strain": "NT", "dd_start": 9, "claim": 10, "tricks":
                     [{"leader": "W", "cards": ["SQ", "SA", "S2", "D3"], "winner": "N", "dd": [9,
                     9, 8, 8]}, ...]} (seats N E S W, strains S H D C NT, cards as PBN codes,
                     "winner" null for the trick the play stops in, "claim" null without one). A
                     deal without a play, a play that does not fit the deal ("Stik 3: Øst har ikke
                     ♠2"), or no contract is its reason with exit status 1; SECONDS as for dd
  dd --serve         answers request after request while standard input lasts, for a program that
                     keeps one calculator running. A request names its calculation ("table",
                     "leads", "play" or "position"), then gives the deal as data, in lines ended by
                     an empty line:
                     "deal N:AKQ.JT9.8765.432 ...", "dealer E", "vulnerable None" (None, NS,
                     EW, All) and, for the leads, "contract 3 NT 0 S" (level, strain S H D C
                     NT, 0, 1 doubled or 2 redoubled, declarer N E S W). Each answer is data
                     too, ended by an empty line: the table as "tricks" and 20 numbers (by
                     seat N E S W, then strain S H D C NT), "par" and the score from
                     North-South's side, and a line "contract 4 H NS 0" for each par contract
                     (declarer N E S W, NS or EW; the last number the tricks over, or under
                     for a doubled sacrifice); the leads as the contract's line and a line
                     "lead SJ 5" for each card of the leader's (declarer's tricks). A play adds
                     "contract" and "cards SQ SA S2 D3 ..." and is answered by the contract's line
                     and "values 9 9 9 8 ...", declarer's tricks before the lead and after each
                     card; a position gives the cards still held as its deal, "leader S", "trumps
                     NT" and "trick SQ SA" (the cards of the trick under way, "trick" alone for
                     none), and is answered by "position" and the seat to play, then "card SA 4"
                     for each card it may play (the tricks its side takes from there). Or
                     "failure" and what went wrong. "tables" and a count, then each deal's three
                     lines, asks for the tables and par of many deals at once (the library's
                     batch call), answered by "tables", the count and each deal's table and par
                     lines in the request's order; one deal that is not whole fails the request

Session:
  session FILE [--flags LIST] [--top N] [--json]
                     the boards of a session file (a scoring program's PBN file with a ScoreTable
                     of each table's result, a PBN file of one game per table, or a match's LIN
                     record with both rooms), read as UTF-8 or else Windows-1252, a line each:
                     board, dealer/zone, each hand's longest suits and points, par from the
                     solver ("≠" and the file's OptimumScore where that differs), the contracts
                     played with how often ("4♥N ×5, 3UTS ×2, 5♦DØ ×1"), the spread of
                     North-South's scores, the board's flags, and its interest with the reasons
                     ("42: sving på 1.100; udgang står, ingen meldte den"); a table that sat the
                     board out is no result; a row of results that cannot be read (a score the
                     tricks do not give, say) follows its board with its reason, a board that
                     cannot be used has its reason; the last line counts the boards of each flag.
                     The flags: slam (par's side makes a slam double dummy, at most half the
                     tables bid it), par-missed (par a game or more, three quarters of the tables
                     5 IMPs or more below it), swing (the middle tables' scores a game apart: 300,
                     500 with both sides vulnerable, or a quarter of the tables' IMPs as many as
                     that brings), lead (a table's lead gave the contract away double dummy or
                     alone beat it), tricks (at a third of the tables the play made or beat a
                     contract against double dummy), shape (a suit of 8, 7-5, 6-6, 7 and a void)
                     and strength (a hand of 20 points). --flags slam,lead lists only the boards
                     with one of those flags; --top N only the N boards of highest interest, best
                     first. On a file of more than 200 boards, standard error says how far the
                     tables and then the leads have come. --json writes the boards as data
                     instead:
                     [{"board": 1, "dealer": "N", "vulnerable": "None", "par": {"score_ns": 420,
                     "contracts": ["4HN"]}, "optimum_score_ns": 420, "results": [{"contract":
                     "4H", "declarer": "N", "doubled": "", "tricks": 10, "score_ns": 420,
                     "lead": "SA"}], "flags": ["swing"], "interest": 42, "why": ["sving på
                     1.100"]}, ...] with seats N E S W, strains S H D C NT, doubled "", "X" or
                     "XX", null for what is not known, "artificial" on an artificial score,
                     "unread" for the rows that cannot be read and "reason" on a board that cannot
                     be used. Reads no input; a file that cannot be read or holds no boards is a
                     message with exit status 1

  handrecord FILE --pdf OUT.pdf [--html OUT.html] [--per-page 1|2|4|6]
                     the club's hand records of a session file (read as session reads it): A4
                     pages of 4 boards (or 1, 2 or 6), each with its number, dealer and zone, the
                     four hands with their high-card points, the contracts each seat makes
                     double dummy (the highest level in notrump and each suit, "‒" for none),
                     par, and the distinct results of the tables ("4♥S+1  +450  ×3": contract
                     and result, North-South's score, how many tables had it), and the reasons
                     session ranks the board by.
                     --pdf writes a PDF, --html one web page of the same that needs no other
                     file; at least one of them. Each file is written whole or not at all: an
                     earlier file stays as it was when the new one cannot be written. Reads no
                     input; a file that cannot be read or holds no boards is a message with exit
                     status 1

  dealer N           dealer and vulnerability of board N ("Giver/zone") and LF; nothing for a board
                     of 0 or below, which leaves the field as it is. Reads no input.

  --help, -h         this text

Exit status: 0 done; 1 the editor would have shown a message instead of a result: the message goes
to standard error and nothing to standard output; 2 bad usage or input that is not in the form a
command reads: the reason and this text go to standard error; 3 a calculation took longer than
the --timeout allowed.

Examples:
  printf 'Syd spillede 4S\r\n' | vedholt-text suits

  vedholt-text clipboard-deal < deal.txt | vedholt-text diagram

  vedholt-text clipboard-deal < deal.txt | vedholt-text --language sv dd

  vedholt-text clipboard-deal < deal.txt | vedholt-text picture --svg deal.svg --hands NS

  vedholt-text clipboard-deal --board 7 < results.pbn | vedholt-text export url

  vedholt-text session --flags slam,lead results.pbn
  vedholt-text handrecord results.pbn --pdf haandkort.pdf --per-page 6
  vedholt-text clipboard-deal --board 3 < match.lin | vedholt-text play
)"_s;
}

int runCommand(
    const QStringList &args, const std::function<QByteArray()> &readInput, QByteArray &out, QByteArray &err)
{
    out.clear();
    err.clear();
    if (args.size() == 1 && (args.front() == u"--help" || args.front() == u"-h")) {
        out = usage().toUtf8();
        return Done;
    }
    try {
        QString warning;
        out = utf8(run(args, readInput, warning));
        if (!warning.isEmpty())
            err = (warning + u'\n').toUtf8();
        return Done;
    } catch (const UsageError &error) {
        err = (u"vedholt-text: "_s + error.reason + u"\n\n"_s + usage()).toUtf8();
        return BadUsage;
    } catch (const TimedOut &timedOut) {
        err = (timedOut.text + u'\n').toUtf8();
        out.clear();
        return TimeOut;
    } catch (const ShownMessage &message) {
        // a message may quote the text it refuses, half a character included
        err = utf8(message.text + u'\n');
    } catch (const Failure &failure) {
        err = (errorBoxText(failure.message()) + u'\n').toUtf8();
    } catch (const std::bad_alloc &) {
        err = "Out of memory.\n";
    } catch (const std::exception &failure) {
        err = (errorBoxText(QString::fromUtf8(failure.what())) + u'\n').toUtf8();
    }
    out.clear();
    return Message;
}

int runCommand(const QStringList &args, const QByteArray &input, QByteArray &out, QByteArray &err)
{
    return runCommand(
        args, [&input] { return input; }, out, err);
}

} // namespace vedholt::cli
