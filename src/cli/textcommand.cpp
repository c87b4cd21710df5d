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
#include "catalogues/catalogues.h"
#include "cli/articlecommand.h"
#include "cli/commandline.h"
#include "cli/help.h"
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
#include "text/articlefile.h"
#include "text/editorappend.h"
#include "text/failure.h"
#include "text/fileaccess.h"
#include "text/linelist.h"
#include "text/strings.h"

#include <QFileInfo>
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

// What a command reads: the bytes of FILE, or of standard input without one, read once, when the
// command asks for them; and where they came from, for the messages that name it.
class Input
{
public:
    Input(std::optional<QString> file, const std::function<QByteArray()> &readInput)
        : m_file(std::move(file))
        , m_readInput(readInput)
    { }

    QByteArray bytes() const
    {
        if (!m_file)
            return m_readInput();
        const text::FileReading reading = text::ReadFileBytes(*m_file, text::MaxArticleFileSize);
        if (!reading.bytes)
            throw ShownMessage { text::OpenFailureMessage(*m_file,
                reading.tooLarge ? QCoreApplication::translate("Session", "den er større end %1 MB")
                                       .arg(text::MaxArticleFileSize / (1024 * 1024))
                                 : reading.reason) };
        return *reading.bytes;
    }

    QString text() const { return QString::fromUtf8(bytes()); }

    std::function<QByteArray()> reader() const
    {
        return [this] { return bytes(); };
    }

    const std::optional<QString> &file() const { return m_file; }

    formats::TextOrigin origin() const
    {
        return m_file ? formats::TextOrigin::File : formats::TextOrigin::StandardInput;
    }

private:
    std::optional<QString> m_file;
    const std::function<QByteArray()> &m_readInput;
};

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
        throw UsageError { QCoreApplication::translate(
            "vedholt::cli::CommandLine", "markeringen %1 %2 skærer et tegn over")
                               .arg(start)
                               .arg(length) };
}

handimport::InputLayout layoutOf(const QString &name)
{
    if (name == u"nv")
        return handimport::InputLayout::NorthWestEastSouth;
    if (name == u"n")
        return handimport::InputLayout::NorthEastSouthWest;
    if (name == u"diagram")
        return handimport::InputLayout::Diagram;
    if (name == u"bbo")
        return handimport::InputLayout::Bbo;
    RefuseValue(u"--layout"_s, name, { u"nv"_s, u"n"_s, u"diagram"_s, u"bbo"_s });
}

// A line of the input that is not in the form the command reads.
[[noreturn]] void refuseLine(qsizetype line, const char *form)
{
    throw UsageError { QCoreApplication::translate(
        "vedholt::cli::CommandLine", "linje %1 i inputtet er ikke %2")
                           .arg(line)
                           .arg(QString::fromUtf8(form)) };
}

[[noreturn]] void refuseSecondTime(qsizetype line, const QString &name)
{
    throw UsageError { QCoreApplication::translate(
        "vedholt::cli::CommandLine", "linje %1 i inputtet angiver %2 en gang til")
                           .arg(line)
                           .arg(name) };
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
                refuseSecondTime(i + 1, name);
            given.insert(name);
            const QStringView value = QStringView(line).sliced(name.size() + 1);
            if (name == u"Kontrakt") {
                fields.contract = formats::ReadContractLine(value);
                if (!fields.contract)
                    refuseLine(i + 1, "Kontrakt=CONTRACT SEAT (4HX S)");
            } else {
                fields.play = formats::ReadPlayCodes(value);
                if (!fields.play)
                    refuseLine(i + 1, "Spilforløb=SQ SA S2 D3 9");
            }
            continue;
        }
        if (QString *text = line.startsWith(u"Melding=") ? &fields.auction
                : line.startsWith(u"Udspil=")            ? &fields.lead
                                                         : nullptr) {
            const QString name = line.first(line.indexOf(u'='));
            if (given.contains(name))
                refuseSecondTime(i + 1, name);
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
            refuseLine(i + 1, "EditNN=text (NN 17-38)");
        const QString name = u"Edit"_s + text::IntToStr(*number);
        if (given.contains(name))
            refuseSecondTime(i + 1, name);
        given.insert(name);
        fields[*number] = line.sliced(7);
    }
    return fields;
}

deal::ShownHands readHands(const QString &letters)
{
    if (const auto shown = deal::ReadShownHands(letters))
        return *shown;
    RefuseValue(u"--hands"_s, letters, { u"N Ø S V"_s, u"N E S W"_s });
}

// The options of "diagram", "picture" and "position": the hands shown; for a picture the file and its
// kind; for a picture or a position the trick the position is taken after and the board of a text of
// several games, and for a position whether it is written as data.
enum class DiagramCommand { Diagram, Picture, Position };

struct DiagramOptions
{
    deal::ShownHands shown;
    QString file;
    bool svg = false;
    std::optional<int> after;
    std::optional<int> board;
    bool json = false;
};

DiagramOptions diagramOptions(const CommandArguments &arguments)
{
    DiagramOptions options;
    if (const auto letters = arguments.value(u"hands"_s))
        options.shown = readHands(*letters);
    options.after = arguments.number(u"after"_s);
    options.board = arguments.number(u"board"_s);
    options.json = arguments.isSet(u"json"_s);
    const auto png = arguments.value(u"png"_s);
    const auto svg = arguments.value(u"svg"_s);
    if (png && svg)
        throw UsageError { QCoreApplication::translate("vedholt::cli::CommandLine", "kun ét af %1 og %2")
                               .arg(u"--png"_s, u"--svg"_s) };
    options.file = png ? *png : svg.value_or(QString());
    options.svg = svg.has_value();
    return options;
}

QList<CommandOption> diagramOptionsOf(DiagramCommand command)
{
    QList<CommandOption> options { { u"hands"_s, u"LETTERS"_s } };
    if (command != DiagramCommand::Diagram)
        options << CommandOption { u"after"_s, u"N"_s } << CommandOption { u"board"_s, u"N"_s };
    if (command == DiagramCommand::Position)
        options << CommandOption { u"json"_s, {} };
    if (command == DiagramCommand::Picture)
        options << CommandOption { u"png"_s, u"OUT.png"_s } << CommandOption { u"svg"_s, u"OUT.svg"_s };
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
QString picture(const deal::DealFields &fields, const DiagramOptions &options, deal::Language language)
{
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
QString position(const deal::DealFields &fields, const DiagramOptions &options, deal::Language language)
{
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

QString clipboardDeal(const Input &input, std::optional<int> board, deal::Language language)
{
    const formats::ClipboardDealReading reading
        = formats::PageChange(formats::ReadClipboardDeal(input.text(), board, language));
    if (reading.message())
        throw ShownMessage { *reading.message(input.origin()) };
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

formats::DealForm formOf(const QString &name)
{
    if (name == u"pbn")
        return formats::DealForm::Pbn;
    if (name == u"lin")
        return formats::DealForm::Lin;
    if (name == u"url")
        return formats::DealForm::HandViewer;
    RefuseValue(u"export"_s, name, { u"pbn"_s, u"lin"_s, u"url"_s });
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

const QList<CommandOption> CalculationOptionList { { u"raw"_s, {} }, { u"timeout"_s, u"SECONDS"_s } };

CalculationOptions calculationOptions(const CommandArguments &arguments)
{
    CalculationOptions options;
    options.raw = arguments.isSet(u"raw"_s);
    if (const auto seconds = arguments.value(u"timeout"_s)) {
        bool ok = false;
        options.timeout = seconds->toDouble(&ok);
        if (!ok || !(*options.timeout > 0))
            throw UsageError { QCoreApplication::translate(
                "vedholt::cli::CommandLine", "--timeout skal have et antal sekunder over 0") };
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
        throw TimedOut { QCoreApplication::translate(
            "vedholt::cli::CommandLine", "Beregningen tog mere end %1 sekunder")
                             .arg(seconds) };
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

QString session(const SessionOptions &options, const Input &input, deal::Language language)
{
    const formats::SessionFile file = ReadSessionInput(options.path, input.reader(), language);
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

PlayOptions playOptions(const CommandArguments &arguments)
{
    PlayOptions options;
    options.json = arguments.isSet(u"json"_s);
    options.board = arguments.number(u"board"_s);
    options.calculation = calculationOptions(arguments);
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

// The deal fields of the input with their play: lines as clipboard-deal writes them, or a text in one
// of the forms that carry a play, read as a paste reads it. When the play is wanted, a play that was
// refused ("Spilforløbsfejl=", or one that does not fit the deal) is the message.
deal::DealFields playFields(
    const Input &input, std::optional<int> board, bool playWanted, deal::Language language)
{
    const QString text = input.text();
    if (isFieldListing(text)) {
        for (const QString &line : text::splitLines(text)) {
            if (playWanted && line.startsWith(u"Spilforløbsfejl="))
                throw ShownMessage { line.sliced(16) };
        }
        return parseFields(text);
    }
    const formats::ClipboardDealReading reading
        = formats::PageChange(formats::ReadClipboardDeal(text, board, language));
    if (reading.message())
        throw ShownMessage { *reading.message(input.origin()) };
    if (playWanted && reading.playFault)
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
               { u"strain",
                   json::String(QString(formats::StrainCodes[deal::IndexOf(table.contract.strain)])) },
               { u"dd_start", json::Number(table.start) }, { u"claim", json::Number(table.claim) },
               { u"tricks", json::Array(tricks) } })
        + u'\n';
}

QString playTable(const Input &input, const PlayOptions &options, deal::Language language)
{
    const deal::DealPlay ready = deal::ReadDealPlay(
        deal::ReadDealFields(playFields(input, options.board, true, language), language));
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

// The language a code names. A code the writer mistyped is refused as the editor refuses a field: a
// message, exit 1.
deal::Language languageOf(const QString &code)
{
    if (const auto chosen = deal::LanguageOfCode(code))
        return *chosen;
    throw ShownMessage { QCoreApplication::translate(
        "vedholt::cli::CommandLine", "ukendt sprog '%1'; koderne er %2")
                             .arg(code, LanguageCodes()) };
}

const QList<CommandOption> SessionOptionList { { u"flags"_s, u"LIST"_s }, { u"top"_s, u"N"_s },
    { u"json"_s, {} } };

SessionOptions sessionOptions(const CommandArguments &arguments)
{
    SessionOptions options;
    options.path = arguments.file();
    options.json = arguments.isSet(u"json"_s);
    if (const auto count = arguments.value(u"top"_s)) {
        bool ok = false;
        const int top = count->toInt(&ok);
        if (!ok || top < 1)
            throw UsageError { QCoreApplication::translate(
                "vedholt::cli::CommandLine", "--top skal have et antal spil på 1 eller flere") };
        options.top = top;
    }
    if (const auto list = arguments.value(u"flags"_s)) {
        for (const QString &code : list->split(u',', Qt::SkipEmptyParts)) {
            const std::optional<analysis::BoardFlag> flag = analysis::FlagOfCode(code.trimmed());
            if (!flag) {
                QStringList codes;
                for (const analysis::BoardFlag known : analysis::BoardFlags)
                    codes << analysis::FlagCode(known);
                RefuseValue(u"--flags"_s, code, codes);
            }
            if (!options.flags.contains(*flag))
                options.flags << *flag;
        }
        if (options.flags.isEmpty())
            throw UsageError { QCoreApplication::translate(
                "vedholt::cli::CommandLine", "--flags skal have en liste af markeringer som slam,lead") };
    }
    return options;
}

const QList<CommandOption> HandRecordOptionList { { u"pdf"_s, u"OUT.pdf"_s }, { u"html"_s, u"OUT.html"_s },
    { u"per-page"_s, u"1|2|4|6"_s } };

HandRecordOptions handRecordOptions(const CommandArguments &arguments)
{
    HandRecordOptions options;
    options.pdf = arguments.value(u"pdf"_s).value_or(QString());
    options.html = arguments.value(u"html"_s).value_or(QString());
    if (const auto perPage = arguments.value(u"per-page"_s)) {
        bool number = false;
        options.boardsPerPage = perPage->toInt(&number);
        if (!number || !picture::IsBoardsPerPage(options.boardsPerPage))
            RefuseValue(u"--per-page"_s, *perPage, { u"1"_s, u"2"_s, u"4"_s, u"6"_s });
    }
    if (options.pdf.isEmpty() && options.html.isEmpty())
        RefuseMissingOption(u"handrecord"_s, u"--pdf OUT.pdf"_s, u"--html OUT.html"_s);
    return options;
}

// Runs the command, its name first, in the language given before it (Danish without one).
QString run(const QStringList &command, std::optional<deal::Language> chosen,
    const std::function<QByteArray()> &readInput, QString &warning)
{
    const deal::Language language = chosen.value_or(deal::Language::Danish);
    const QString &name = command.front();
    const auto arguments
        = [&command](const QList<CommandOption> &options, const QStringList &required = {},
              bool file = true) { return CommandArguments(command, options, required, file); };

    if (name == u"html") {
        const CommandArguments given = arguments({});
        return article::BuildHtmlFragment(Input(given.file(), readInput).text());
    }
    if (name == u"suits") {
        const CommandArguments given = arguments({});
        return article::InsertSuitSymbols(Input(given.file(), readInput).text(), language);
    }
    if (name == u"pre-all") {
        const CommandArguments given = arguments({});
        return article::WrapAllInPre(Input(given.file(), readInput).text());
    }
    if (name == u"pre") {
        const CommandArguments given = arguments({}, { u"START"_s, u"LENGTH"_s });
        const int start = ReadWholeNumber(u"START"_s, given.argument(0));
        const int length = ReadWholeNumber(u"LENGTH"_s, given.argument(1));
        const QString text = withCrLfBreaks(Input(given.file(), readInput).text());
        expectWholeCharacters(text, start, length);
        return article::WrapSelectionInPre(text, start, length);
    }
    if (name == u"analyse") {
        const CommandArguments given = arguments({});
        return analyse(Input(given.file(), readInput).text());
    }
    if (name == u"candidates") {
        const CommandArguments given = arguments({});
        return candidates(Input(given.file(), readInput).text());
    }
    if (name == u"convert") {
        const CommandArguments given = arguments({ { u"layout"_s, u"nv|n|diagram|bbo"_s } });
        const auto layout
            = layoutOf(given.value(u"layout"_s).value_or(u"nv"_s)); // the Input menu's mark at start
        return convert(Input(given.file(), readInput).text(), layout);
    }
    if (name == u"diagram") {
        const CommandArguments given = arguments(diagramOptionsOf(DiagramCommand::Diagram));
        const DiagramOptions options = diagramOptions(given);
        return text::AppendedLines(true,
            deal::DiagramBlockOf(parseFields(Input(given.file(), readInput).text()), options.shown, language)
                .lines());
    }
    if (name == u"picture") {
        const CommandArguments given = arguments(diagramOptionsOf(DiagramCommand::Picture));
        const DiagramOptions options = diagramOptions(given);
        if (options.file.isEmpty())
            RefuseMissingOption(u"picture"_s, u"--png OUT.png"_s, u"--svg OUT.svg"_s);
        return picture(
            playFields(Input(given.file(), readInput), options.board, options.after.has_value(), language),
            options, language);
    }
    if (name == u"position") {
        const CommandArguments given = arguments(diagramOptionsOf(DiagramCommand::Position));
        const DiagramOptions options = diagramOptions(given);
        return position(
            playFields(Input(given.file(), readInput), options.board, true, language), options, language);
    }
    if (name == u"clipboard-deal") {
        const CommandArguments given = arguments({ { u"board"_s, u"N"_s } });
        return clipboardDeal(Input(given.file(), readInput), given.number(u"board"_s), language);
    }
    if (name == u"export") {
        const CommandArguments given = arguments({}, { u"pbn|lin|url"_s });
        const auto form = formOf(given.argument(0));
        return exportDeal(Input(given.file(), readInput).text(), form);
    }
    if (name == u"dd") {
        const CommandArguments given = arguments(CalculationOptionList);
        const auto options = calculationOptions(given);
        return doubleDummy(Input(given.file(), readInput).text(), options, language);
    }
    if (name == u"leads") {
        const CommandArguments given = arguments(CalculationOptionList);
        const auto options = calculationOptions(given);
        return leads(Input(given.file(), readInput).text(), options, language);
    }
    if (name == u"session") {
        const CommandArguments given = arguments(SessionOptionList);
        return session(sessionOptions(given), Input(given.file(), readInput), language);
    }
    if (name == u"handrecord") {
        const CommandArguments given = arguments(HandRecordOptionList);
        const HandRecordOptions options = handRecordOptions(given);
        const Input input(given.file(), readInput);
        const formats::SessionFile file = ReadSessionInput(input.file(), input.reader(), language);
        if (!file.reason.isEmpty())
            throw ShownMessage { file.reason };
        const QString title
            = QFileInfo(input.file().value_or(options.pdf.isEmpty() ? options.html : options.pdf))
                  .completeBaseName();
        if (const auto failure = WriteHandRecords(
                options, file, title, language,
                [](const QList<deal::Deal> &deals) { return analysis::SolveTables(deals); },
                [](const deal::Deal &dealt, const deal::Contract &contract) {
                    return analysis::SolveLeads(dealt, contract);
                }))
            throw ShownMessage { *failure };
        return QString();
    }
    if (name == u"play") {
        const CommandArguments given
            = arguments({ { u"json"_s, {} }, { u"timeout"_s, u"SECONDS"_s }, { u"board"_s, u"N"_s } });
        const auto options = playOptions(given);
        return playTable(Input(given.file(), readInput), options, language);
    }
    if (name == u"webpage") {
        const CommandArguments given = arguments({ { u"language"_s, u"CODE"_s } });
        const auto code = given.value(u"language"_s);
        const Input input(given.file(), readInput);
        const WebPageRun page
            = WebPageCommand(input.file(), code ? std::optional(languageOf(*code)) : chosen, input.reader());
        if (!page.message.isEmpty())
            throw ShownMessage { page.message };
        return page.page;
    }
    if (name == u"article") {
        const CommandArguments given = arguments({ { u"language"_s, u"CODE"_s }, { u"pbn"_s, {} } });
        const auto code = given.value(u"language"_s);
        const Input input(given.file(), readInput);
        const ArticleOutput result = ArticleCommand(input.file(), given.isSet(u"pbn"_s), input.reader(),
            code ? std::optional(languageOf(*code)) : chosen);
        if (!result.message.isEmpty())
            throw ShownMessage { result.message };
        warning = result.warning;
        return result.text;
    }
    if (name == u"dealer") {
        const CommandArguments given = arguments({}, { u"N"_s }, false);
        return dealer(given.argument(0));
    }
    throw UsageError {
        QCoreApplication::translate("vedholt::cli::CommandLine", "ukendt kommando '%1'").arg(name)
    };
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
    const QStringList command = ReadGlobalArguments(args).command;
    return !command.isEmpty() && (command.front() == u"picture" || command.front() == u"handrecord");
}

std::optional<QString> CatalogueAsked(const QStringList &args)
{
    const GlobalArguments global = ReadGlobalArguments(args);
    std::optional<QString> code = global.languageCode;
    // the page and the article take their language after the command too; whatever else is wrong
    // with the arguments is said in that language
    if (!global.command.isEmpty()
        && (global.command.front() == u"webpage" || global.command.front() == u"article")) {
        QCommandLineParser parser;
        const QCommandLineOption language(u"language"_s, QString(), u"CODE"_s);
        parser.addOption(language);
        parser.addOption(QCommandLineOption(u"pbn"_s));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.parse(global.command);
        if (parser.isSet(language))
            code = parser.value(language);
    }
    if (!code || !deal::LanguageOfCode(*code) || *code == catalogues::SourceLanguageCode())
        return std::nullopt;
    return code;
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

int runCommand(
    const QStringList &args, const std::function<QByteArray()> &readInput, QByteArray &out, QByteArray &err)
{
    out.clear();
    err.clear();
    QString command; // whose usage follows a usage error; the whole usage when none
    try {
        const GlobalArguments global = ReadGlobalArguments(args);
        if (global.problem)
            throw UsageError { *global.problem };
        if (global.help) {
            out = usage().toUtf8();
            return Done;
        }
        const std::optional<deal::Language> language
            = global.languageCode ? std::optional(languageOf(*global.languageCode)) : std::nullopt;
        if (global.command.isEmpty())
            throw UsageError { QCoreApplication::translate(
                "vedholt::cli::CommandLine", "ingen kommando er givet") };
        if (isCommand(global.command.front()))
            command = global.command.front();
        if (!command.isEmpty() && HelpAsked(global.command)) {
            out = commandUsage(command).toUtf8();
            return Done;
        }
        QString warning;
        out = utf8(run(global.command, language, readInput, warning));
        if (!warning.isEmpty())
            err = (warning + u'\n').toUtf8();
        return Done;
    } catch (const UsageError &error) {
        err = (u"vedholt-text: "_s + error.reason + u"\n\n"_s + commandUsage(command)).toUtf8();
        out.clear();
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
