#pragma once

#include "tests/viewer/mainwindow/main_window_fixture.h"

#include "viewer/board/board_proxy.h"

#include <QCoreApplication>

namespace testsupport {

// A main window with a small game file to open.
class BoardWindowsTest : public MainWindowTest {
protected:
    // Writes the PGN text to a file of the test's folder, opens it and loads its first game.
    void loadGame(const QByteArray &pgn)
    {
        const QString path = m_dir.filePath(QStringLiteral("games.pgn"));
        writeFile(path, pgn);
        openFile(path);
        selectGame(0);
        click("Load");
        m_prompts.clearRecords();
    }

    pavisto::BoardProxy &mainBoard() { return m_window->board(); }
};

// Morphy's opera game, 33 plies.
inline const QByteArray OperaGame =
    "[Event \"Paris\"]\r\n[Site \"Paris FRA\"]\r\n[Date \"1858.??.??\"]\r\n[Round \"?\"]\r\n"
    "[White \"Paul Morphy\"]\r\n[Black \"Duke Karl / Count Isouard\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1.e4 e5 2.Nf3 d6 3.d4 Bg4 4.dxe5 Bxf3 5.Qxf3 dxe5 6.Bc4 Nf6 7.Qb3 Qe7 8.Nc3 c6\r\n"
    "9.Bg5 b5 10.Nxb5 cxb5 11.Bxb5+ Nbd7 12.O-O-O Rd8 13.Rxd7 Rxd7 14.Rd1 Qe6\r\n"
    "15.Bxd7+ Nxd7 16.Qb8+ Nxb8 17.Rd8# 1-0\r\n\r\n";

} // namespace testsupport
