// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/help.h"

#include "cli/commandline.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

namespace {
// The opening of the full help, printed only by usage(); commandUsage starts with its own synopsis
// lines instead. As a raw literal its quotes and line breaks stand as written, so each line break
// in the source is one of the help. It ends with one, and usage() adds another to leave a blank
// line before the options.
const QString Preamble = uR"(Usage: vedholt-text [--language CODE] COMMAND [ARGUMENTS] [FILE] > output

Runs one of the editor's transformations on the UTF-8 text of FILE, or of standard input when no
FILE or "-" is given (every command but dealer takes one), and writes the result as UTF-8 to
standard output, exactly as the editor would hold it: CR LF after every line the transformation
writes. Input bytes that are not UTF-8 are read as U+FFFD; half a character (a lone UTF-16
surrogate) left by a transformation that cuts off a fixed number of code units is written as
U+FFFD too. "vedholt-text COMMAND --help" prints the part of this help that tells of COMMAND.
)"_s;
// The options read before the command, shown only in the full help; a command's own help names
// them only through the "[--language CODE]" that commandUsage puts in each synopsis. Its
// descriptions start after 21 characters, as the command entries' do, so the columns line up when
// usage() prints it above the commands.
const QString LanguageOption = uR"(Options before the command:
  --language CODE    the language of the messages and of the game's words: da Danish (the
                     default), sv Swedish, nb Norwegian, en English, de German, fr French, es
                     Spanish. diagram, picture, position, dd, leads, play, session, handrecord,
                     article and webpage print the ranks, seats, calls, notrump, vulnerability
                     and the headings in it; the holdings, "Melding" and "Udspil" are read in its
                     letters as well as the Danish and English ones (the German "1K" is 1♦),
                     and the holdings and "Giver/zone" are printed in the language; suits reads
                     its suit letters and honours. Every message, a usage error's reason
                     included, is worded in it. html, pre-all, pre, analyse, candidates,
                     convert, clipboard-deal, export, dealer and --raw write what they write
                     without it. An unknown code is a message with exit status 1
  --help, -h         this text; after a command, that command's part of it
)"_s;
// Each command as --help describes it, under the heading of the page of the editor it stands for; a
// heading opens a group.
const QList<CommandHelp> &commands()
{
    // Built once, on the first call, as a function-local static, and kept for the rest of the run.
    // Each entry holds the command's name, then a heading, then the text. The heading is empty
    // except on the first entry of a group (html, analyse, diagram, session). The text's first
    // line must start with two blanks and the synopsis, ended by two blanks or the line break,
    // because commandUsage cuts the synopsis out of it. The export entry's address is
    // VEDHOLT_HAND_VIEWER_URL, set when building and joined with the raw literals around it into
    // one literal.
    static const QList<CommandHelp> table {
        { u"html"_s, uR"(Article:
)"_s,
            uR"(  html [FILE]        the article as an HTML fragment ("Send html-kode til clipboard")
)"_s },
        { u"suits"_s, QString(),
            uR"(  suits [FILE]       suit letters S, H, R, K as symbols where they stand for a suit
                     ("Indsæt korttegn"); with --language that language's letters (en S H D C,
                     de and fr P C K T, es P C D T)
)"_s },
        { u"pre-all"_s, QString(),
            uR"(  pre-all [FILE]     the whole article in one <pre> block ("Præformattér alt")
)"_s },
        { u"pre"_s, QString(), uR"(  pre START LENGTH [FILE]
                     the LENGTH characters after the first START in a <pre> block ("Præformattér
                     markeret tekst"). Both count UTF-16 code units, every line break of the input
                     taken as CR LF and counted as two, as the editor counts its selection; values
                     outside the text are brought inside it; an edge inside a character is refused.
)"_s },
        { u"article"_s, QString(), uR"(  article [--language CODE] [--pbn] [FILE]
                     the article of FILE (standard input without FILE), an article file of ours
                     or a PBN document, as the editor shows it after "Åbn": every live block
                     written in the language (--language after the command or before it; the
                     article's own without it), CR LF after every line. With --pbn the column as
                     a PBN document ("Gem som PBN…"): the prose as commentary before the game it
                     introduces, each deal a game with its tags, auction and play. Input that is
                     neither: exit 1 and the reason.
)"_s },
        { u"webpage"_s, QString(), uR"(  webpage [--language CODE] [FILE]
                     the article of FILE (standard input without FILE) as one self-contained
                     HTML5 page for the readers ("Gem som webside…"): prose as paragraphs, <pre>
                     blocks kept, every suit sign named for a screen reader in the language
                     (--language after the command or before it; lang of the page), the red
                     suits a red that reads on white, the whole fitting a 360 pixel wide phone.
                     The file is read as "Åbn" reads it; LF after every line of the page

)"_s },
        { u"analyse"_s,
            uR"(Import page, each input line read as one editor line (nothing wraps outside a window); the output is
what the article editor holds afterwards when it was empty before:
)"_s,
            uR"(  analyse [FILE]     every line as a compact card string ("Analysér")
)"_s },
        { u"candidates"_s, QString(),
            uR"(  candidates [FILE]  the lines that look like hands, marked <test> ("Find kandidat")
)"_s },
        { u"convert"_s, QString(), uR"(  convert [--layout nv|n|diagram|bbo] [FILE]
                     the card distribution as a text diagram ("Konvertér"): nv lines in the order
                     N, V, Ø, S (the default, as the editor starts); n in the order N, Ø, S, V;
                     diagram a diagram copied as text; bbo one card to a line under each suit symbol

)"_s },
        { u"diagram"_s, uR"(Deal page:
)"_s,
            uR"(  diagram [--hands LETTERS] [FILE]
                     the diagram block ("Indsæt diagram") of the deal fields given as lines
                     EditNN=text, NN from 17 to 38, and Melding=text (the auction) and
                     Udspil=text (the lead), each field at most once, beside them the lines of
                     clipboard-deal that no field shows (Spilforløb= the play, Kontrakt= the
                     contract a form names beside an auction that stops early, as "4HX S"); a
                     field not given is empty, empty lines and Spilforløbsfejl= are passed over.
                     --hands names the hands shown ("Vis N", "Vis Ø", "Vis S", "Vis V") by their
                     seat letters, N Ø S V or N E S W in any order: --hands NS leaves East and
                     West out, their places empty; all four by default
)"_s },
        { u"picture"_s, QString(),
            uR"(  picture --png OUT.png | --svg OUT.svg [--hands LETTERS] [--after N] [--board N] [FILE]
                     the diagram of the deal fields given as for diagram, drawn as a picture
                     ("Gem diagram som billede"): the headings, board, dealer and vulnerability,
                     the hands shown, the auction and the lead, written to OUT.png as a PNG image
                     at twice 96 dpi or to OUT.svg as an SVG document with every card as text,
                     replaced whole or not at all; nothing goes to standard output. With --after
                     N the picture is of the position after N tricks of the play, as position
                     draws it, the deal and play read as position reads them
)"_s },
        { u"position"_s, QString(), uR"(  position [--after N] [--json] [--hands LETTERS] [--board N] [FILE]
                     the position after N whole tricks of the play (Spilforløb=) of the deal
                     fields given as for diagram, or of a PBN, LIN or viewer text that carries a
                     play, read as play reads it, --board picking one game of several ("Indsæt
                     slutposition"), after the last whole trick without --after, 0 for the deal
                     before the lead: a <pre> block set as a problem, its board and contract
                     (Spil 7: 3UT af Syd) and, while tricks are left, what the side on lead took
                     of them in the play (Syd spiller ud og skal tage 3 af de sidste 3 stik),
                     then the cards each hand still holds in the diagram's layout (--hands as
                     for diagram), then who is on lead, the tricks of each pair and the trumps
                     ("Syd spiller ud; NS har 8 stik, ØV 2", "Trumf: ingen"). The contract is
                     the auction's, else Kontrakt=. --json writes it as data on one line:
                     {"after": N, "leader": "S", "hands": {"N": "AK.Q2..", "E": "T8..74.8765",
                     ...}, "tricks_ns": 6, "tricks_ew": 2}, the hands N E S W, each as a PBN
                     hand, suits apart by dots, spades first.
                     A deal that fails its check, no play, no contract, a play that does not fit
                     or fewer whole tricks than N: the reason, exit status 1
)"_s },
        { u"clipboard-deal"_s, QString(), uR"(  clipboard-deal [--board N] [FILE]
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
)"_s },
        { u"export"_s, QString(), uR"(  export pbn|lin|url [FILE]
                     the deal fields given as for diagram, written out as one PBN game in the
                     export format of the PBN standard 2.1 (the fifteen tags Event, Site, Date,
                     Board, West, North, East, South, Dealer, Vulnerable, Deal from the dealer,
                     Scoring, Declarer, Contract and Result, "?" for what is not known and
                     "????.??.??" for an unknown date, Declarer and Contract from the auction,
                     then the Auction and Play sections; CR LF after every line), as a LIN
                     string (with mb| and pc|; LF at the end), or as the address of the hand
                     viewer page set when building
                     ()"_s VEDHOLT_HAND_VIEWER_URL uR"()
                     with the deal in its query (a= the auction, p= the lead; LF at the end).
                     Holdings may be written with E K D B or A K Q J, T or 10, in any case, with
                     blanks; "-" or an empty field is a void, a hand of four empty fields unknown.
                     Melding and Udspil take the spellings the deal page takes. A deal that fails
                     the check, or whose auction or lead cannot be read, is a message with exit
                     status 1
)"_s },
        { u"dd"_s, QString(), uR"(  dd [--raw] [--timeout SECONDS] [FILE]
                     the double-dummy table and the par result ("Indsæt dobbelt dummy") of the
                     deal fields given as for diagram: a <pre> block with the tricks of each
                     declarer (N, S, Ø, V) in each strain (UT, ♠, ♥, ♦, ♣) and the
                     par line, the score from North-South's side, for the dealer and vulnerability
                     of "Giver/zone" or the board number (North, nobody vulnerable when neither
                     gives them). --raw writes the 20 numbers, row by row, in one line and the par
                     line in the next, LF after each. A deal without four hands of 13 different
                     cards is its reason with exit status 1; a calculation that takes longer than
                     SECONDS (a decimal number) ends with exit status 3
)"_s },
        { u"leads"_s, QString(), uR"(  leads [--raw] [--timeout SECONDS] [FILE]
                     the opening lead analysed ("Indsæt udspilsanalyse") for the deal fields and
                     Melding=text (the auction, from the dealer of "Giver/zone" or the board
                     number) given as for diagram: a <pre> block headed by the contract,
                     declarer and leader (the player after declarer), then the leader's
                     cards suit by suit, the cards of a suit that give declarer as many tricks
                     gathered in one group, each group with declarer's tricks and the result
                     against the contract ("-1", "=", "+1"); a group that beats the contract is
                     marked "*", the group of the card in Udspil=text stands in "[ ]". --raw
                     writes the contract in one line ("3UT S", "4♠D N") and the leader's cards in
                     the next, each with declarer's tricks ("♠B=5 ♠T=5 ..."), LF after each. A
                     deal without four hands of 13 different cards, or an auction with no contract
                     ("Ingen kontrakt i meldingen") or one that cannot be read, is its reason with
                     exit status 1; SECONDS as for dd
)"_s },
        { u"play"_s, QString(), uR"(  play [--json] [--timeout SECONDS] [--board N] [FILE]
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
)"_s },
        { u"dd --serve"_s, QString(),
            uR"(  dd --serve         answers request after request while standard input lasts, for a program that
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

)"_s },
        { u"session"_s, uR"(Session:
)"_s,
            uR"(  session [--flags LIST] [--top N] [--json] [FILE]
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
                     be used. A file that cannot be read or holds no boards is a message with
                     exit status 1

)"_s },
        { u"handrecord"_s, QString(),
            uR"(  handrecord --pdf OUT.pdf [--html OUT.html] [--per-page 1|2|4|6] [FILE]
                     the club's hand records of a session file (read as session reads it): A4
                     pages of 4 boards (or 1, 2 or 6), each with its number, dealer and zone, the
                     four hands with their high-card points, the contracts each seat makes
                     double dummy (the highest level in notrump and each suit, "‒" for none),
                     par, and the distinct results of the tables ("4♥S+1  +450  ×3": contract
                     and result, North-South's score, how many tables had it), and the reasons
                     session ranks the board by.
                     --pdf writes a PDF, --html one web page of the same that needs no other
                     file; at least one of them. Each file is written whole or not at all: an
                     earlier file stays as it was when the new one cannot be written. A file
                     that cannot be read or holds no boards is a message with exit status 1

)"_s },
        { u"dealer"_s, QString(),
            uR"(  dealer N           dealer and vulnerability of board N ("Giver/zone") and LF; nothing for a board
                     of 0 or below, which leaves the field as it is. Reads no input.

)"_s },
    };
    // Returned by reference to the one static list, so every caller sees the same entries and two
    // calls give iterators into the same object.
    return table;
}
// What the process's exit status says, from the statuses themselves.
const QString ExitStatuses
    = uR"(Exit status: %1 done; %2 the editor would have shown a message instead of a result: the message goes
to standard error and nothing to standard output; %3 bad usage or input that is not in the form a
command reads: the reason and the command's usage go to standard error; %4 a calculation took
longer than the --timeout allowed.
)"_s.arg(Done)
          .arg(Message)
          .arg(BadUsage)
          .arg(TimeOut);

// Trailer is made from ExitStatuses, so it must stay defined after it: both are namespace-scope
// objects of this file, initialized in the order written. ExitStatuses fills %1 to %4 from the
// ExitStatus values, so the help reads "0 done; 1 ...; 2 ...; 3 ..." and follows the enum if a
// value changes. The full help ends with both; a command's help ends with ExitStatuses alone.
const QString Trailer = ExitStatuses + uR"(
Examples:
  printf 'Syd spillede 4S\r\n' | vedholt-text suits

  vedholt-text clipboard-deal < deal.txt | vedholt-text diagram

  vedholt-text clipboard-deal < deal.txt | vedholt-text --language sv dd

  vedholt-text clipboard-deal < deal.txt | vedholt-text picture --svg deal.svg --hands NS

  vedholt-text clipboard-deal --board 7 < results.pbn | vedholt-text export url

  vedholt-text session --flags slam,lead results.pbn
  vedholt-text handrecord results.pbn --pdf haandkort.pdf --per-page 6
  vedholt-text play --board 3 match.lin
  vedholt-text position --after 10 --board 3 match.lin
)"_s;

} // namespace

// Puts the full help together: the preamble, the options before the command, then every entry's
// heading and text in the table's order, and the trailer. No separator is added between entries.
// Some texts (webpage, convert, dd --serve, session, handrecord, dealer) end in an empty line of
// their own, so a heading such as "Deal page:" before diagram stands after a blank line, and the
// last entry leaves one before the exit statuses.
QString usage()
{
    // Each part already ends in a line break; the added one makes the blank line between them.
    QString text = Preamble + u'\n' + LanguageOption + u'\n';
    // An empty heading adds nothing, so entries inside a group follow one another directly.
    for (const CommandHelp &entry : commands())
        text += entry.heading + entry.text;
    // The trailer carries the exit statuses and the examples, so only the full help shows the
    // examples.
    return text + Trailer;
}

// Builds one command's help from the table: a synopsis line for each entry the name picks, then
// those entries' texts, then the exit statuses. Group headings are left out. A name that picks no
// entry, such as an unknown or empty one, gives the full help instead.
QString commandUsage(const QString &command)
{
    // One line per matched entry, the first starting with "Usage: " and the others with "  or:  ".
    QString synopses;
    // The matched entries' texts in the table's order, as they stand in the full help.
    QString entries;
    // The whole table is walked rather than stopping at the first match, because one name can pick
    // more than one entry.
    for (const CommandHelp &entry : commands()) {
        // An entry is taken when its name is the command or begins with the command and a blank.
        // "dd" takes both "dd" and "dd --serve", while "dd --serve" takes only itself. "d" takes
        // nothing, since "dd" does not start with "d ".
        if (entry.command != command && !entry.command.startsWith(command + u' '))
            continue;
        // the entry's first line: two blanks, the synopsis, and the start of its description after
        // two blanks more
        const QString synopsis = entry.text.section(u'\n', 0, 0).sliced(2).section(u"  "_s, 0, 0);
        // "Usage: " and "  or:  " are both seven characters wide, so the synopses line up. For
        // html, the first line "  html [FILE]        the article ..." loses its two leading blanks
        // and is cut at the next double blank, leaving "html [FILE]". The line then reads "Usage:
        // vedholt-text [--language CODE] html [FILE]". For pre, whose first line holds only the
        // synopsis, everything after the two blanks is kept.
        synopses += (synopses.isEmpty() ? u"Usage: "_s : u"  or:  "_s) + u"vedholt-text [--language CODE] "_s
            + synopsis + u'\n';
        // The entry's text is kept whole, its first line included, so the synopsis appears both in
        // the Usage line with the global option and at the head of the description.
        entries += entry.text;
    }
    // Nothing matched, so there is no synopsis to show; the full help is returned in its place.
    if (entries.isEmpty())
        return usage();
    // The synopses are followed by a blank line and the entries. When the last matched entry
    // already ends in an empty line, nothing is added; for "dd" that entry is "dd --serve", which
    // does. Otherwise one line break is added, so the exit statuses stand after one blank line in
    // either case.
    return synopses + u'\n' + entries + (entries.endsWith(u"\n\n") ? QString() : u"\n"_s) + ExitStatuses;
}

// True only for a name found exactly in the table. Because "dd --serve" is an entry, that whole
// string counts as well; a prefix, or a name in other casing, does not.
bool isCommand(const QString &command)
{
    // The begin and end iterators come from separate calls to commands(); both belong to the same
    // static list, so they form one valid range.
    return std::any_of(commands().begin(), commands().end(),
        [&command](const CommandHelp &entry) { return entry.command == command; });
}

} // namespace vedholt::cli
