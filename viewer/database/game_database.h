#pragma once

#include "game_columns.h"
#include "search_text.h"
#include "text_encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace pavisto {

// One game as text: its tag section, its movetext and its deleted mark.
struct GameRecord {
    QString Tags;
    QString Moves;
    bool Deleted = false;
};

// The game database `Games`: games numbered 1..N in file order.
//
// Every game is either untouched or changed. An imported game is untouched: it keeps
// referring to the bytes of the file it came from, so a file of any number of games
// costs little more than its own size, and its texts are built from those bytes when asked for.
// The file's bytes are split without a gap into
//   prelude | game 1 | game 2 | ... | game N | tail
// where a game's bytes run from its first line up to the next game's first line (so
// the blank lines, escape lines and anything else after a game belong to it), the
// prelude is what comes before the first game (a byte-order mark, a header) and the
// tail is a closing Ctrl-Z. Save All writes the prelude, each untouched game's bytes
// and the tail as they are, so an unchanged file is written back byte for byte and a
// deleted or changed game leaves its neighbours' bytes alone.
//
// A changed game is one saved from the board (replaceGame) or a new one (appendGame):
// it holds its own text and is written in the export layout, in the file's encoding
// when that can hold its text and otherwise, that game alone, as UTF-8.
class GameDatabase final {
public:
    // A byte range of the source file.
    struct Span {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    // False until the first Open or Save Game creates the database.
    bool isAllocated() const { return m_allocated; }
    int count() const { return int(m_entries.size()); }
    bool contains(int game) const { return m_allocated && game >= 1 && game <= count(); }

    // Allocates an empty database that files will be written to in `encoding`.
    void clear(TextEncoding encoding = TextEncoding::Utf8);

    // The import: adoptSource() empties the database and takes the bytes of a file,
    // appendImported() adds its games in file order, each with its tag section's and
    // movetext's whole lines (terminators excluded at the end), and endImport() says
    // where the last game's bytes end and the tail begins, and where the tail ends.
    void adoptSource(QByteArray bytes, TextEncoding encoding);
    void appendImported(Span tags, Span moves);
    void endImport(qsizetype gamesEnd, qsizetype tailEnd);

    // Appends a game and returns its number.
    int appendGame(const QString &tags, const QString &moves);
    void replaceGame(int game, const QString &tags, const QString &moves);

    // The record of a game 1..N; an empty record for any other number.
    GameRecord record(int game) const;
    QString tags(int game) const;
    QString moves(int game) const;
    bool isDeleted(int game) const;
    void setDeleted(int game, bool deleted);

    // Bytes of a game in the encoding they are written in.
    struct EncodedBytes {
        QByteArrayView bytes;
        TextEncoding encoding = TextEncoding::Utf8;
    };
    // A game's tag section: for an untouched game the lines of the file in the game's
    // encoding; for a changed one its Tags as UTF-8.
    EncodedBytes tagSection(int game) const;

    // The value of the tag a list column shows, as written (escapes unread), from the
    // first tag line of that name; empty when the game has none. The values' places
    // are noted once, when a game is read or changed, so the list, its sort and its
    // filter never read tag lines again.
    EncodedBytes columnValue(int game, GameColumn column) const;

    // The quick filter looks at a game's players, event, site, ECO and date. Their
    // case-folded text is made once, when a game is read or changed.
    // Sets matches[game - 1] for every game whose text holds all `words`; leaves the
    // other marks as they were.
    void markMatches(const SearchWords &words, std::vector<char> &matches) const;
    bool matchesAll(int game, const SearchWords &words) const;

    // The game-list entry: every non-empty tag line followed by one space, or
    // "??? No Tags Found ???".
    QString listText(int game) const;

    // Appends the game's Tags or Moves in `target` encoding; false when a character
    // has no byte there.
    bool appendTagBytes(int game, QByteArray &out, TextEncoding target) const;
    bool appendMoveBytes(int game, QByteArray &out, TextEncoding target) const;

    // What Save All writes, piece by piece (see the class comment).
    QByteArrayView prelude() const;
    QByteArrayView tail() const;
    // The bytes an untouched game was read from; nothing for a changed or new game.
    std::optional<QByteArrayView> originalBytes(int game) const;
    // A changed game in the export layout: its Tags, its Moves and CR LF, encoded as
    // the class comment says.
    QByteArray exportBytes(int game) const;
    // The line end the file mostly uses, judged by its first one; CR LF for none.
    QByteArrayView lineEnd() const;

    // The bytes of the file the imported games refer to.
    QByteArrayView source() const { return m_source; }

    // The encoding of the file the database was read from.
    TextEncoding encoding() const { return m_encoding; }

    // Bytes held by the database: the source file, the game table and saved texts.
    qsizetype memoryUsage() const;

private:
    // Where a column's value lies in a game's tag bytes. A tag section too long for
    // these offsets has its values looked up by reading its lines.
    struct ValuePlace {
        quint16 offset = 0;
        quint16 size = 0;
    };
    using ValuePlaces = std::array<ValuePlace, TagColumnCount>;
    static constexpr qsizetype MaxIndexedTags = 0xFFFF;
    static ValuePlaces placeValues(QByteArrayView tags);
    // The values the quick filter looks through, in its order.
    std::array<QByteArrayView, 6> searchedValues(int game) const;

    struct Entry {
        Span tags;
        Span moves;
        qsizetype end = 0; // end of the game's bytes: the next game's first line
        qint32 owned = -1; // index into m_owned once the game is changed
        bool deleted = false;
        bool utf8 = false;   // its bytes are UTF-8 in a file that as a whole is not
        bool indexed = true; // its values' places are in `values`
        ValuePlaces values;
    };
    struct OwnedText {
        QString tags;
        QString moves;
        QByteArray tagBytes;   // tags as UTF-8, where the values of a changed game lie
        QByteArray searchText; // what the quick filter looks through
        int game = 0;
    };

    const Entry *entry(int game) const;
    QByteArrayView tagBytes(const Entry &e) const;
    void setOwned(int game, const QString &tags, const QString &moves);
    QByteArrayView spanBytes(Span span) const;
    TextEncoding encodingOf(const Entry &e) const;
    bool appendBytes(int game, QByteArray &out, TextEncoding target, bool moves) const;

    bool m_allocated = false;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_source;
    qsizetype m_preludeEnd = 0;
    Span m_tail;
    QByteArrayView m_lineEnd = "\r\n";
    std::vector<Entry> m_entries;
    QList<OwnedText> m_owned;
    SearchText m_searchText; // of the imported games, in file order
};

} // namespace pavisto
