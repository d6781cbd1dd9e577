// The control as the viewer sees it: created by class identifier, driven only by
// dispatch identifier, heard through its event sink.
#include "platform/scripted_prompts.h"
#include "surface_fixture.h"
#include "viewer/board/board_proxy.h"

using namespace surfacetest;

namespace {

// Six plies, so loading it gives a GameLength of 6 and MoveLast reaches Ply 6. The tests below
// that append "Ba4" after a6 expect 7.
const QString Game = QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *");

} // namespace

// The log is read whole, not taken, so it still holds what the control raised while it was
// created. First comes the initialisation event, then one announcement for each of the three
// properties that initialisation writes.
TEST_F(HostedBoard, NewInstanceRaisesGameInitializeAndAnnouncesItsDefaultWrites)
{
    // The events of the initialisation reached the sink connected at creation.
    EXPECT_EQ(sink.log, (QStringList{event(12), changed("ColorView"), changed("WhitePlayer"), changed("BlackPlayer")}));
}

TEST_F(HostedBoard, NewInstanceReportsItsInitialValuesWithTheirTypes)
{
    // Each row pairs a dispatch identifier with its expected initial value. The value is built
    // with the exact type it must come back as: int16 for numbers and flags, QString for text, and
    // the fixture's color helper for colours.
    const struct {
        DispId id;
        QVariant value;
    } rows[] = {
        {id::MoveNumber_Move, int16(0)},
        {id::ReturnMove, QString()},
        {id::ReturnForsyth, QString()},
        {id::GameResult, QStringLiteral("*")},
        {id::GameChanged, int16(0)},
        {id::EP_Square, QStringLiteral("-")},
        {id::GameLength, int16(0)},
        {id::OnMove, QStringLiteral("W")},
        {id::CastleOption, QStringLiteral("KQkq")},
        {id::PMCapture, int16(0)},
        {id::MoveText, QString()},
        {id::Ply, int16(0)},
        {id::MoveNumber, int16(1)},
        {id::BlackPlayer, QStringLiteral("Black")},
        {id::WhitePlayer, QStringLiteral("White")},
        {id::DisplayCoordinates, int16(-1)},
        {id::ForeColor, color(0x80000012)},
        {id::BackStyle, int16(1)},
        {id::AutoRedraw, int16(0)},
        {id::Appearance, int16(1)},
        {id::Enabled, int16(-1)},
        {id::BackColor, color(0x8000000F)},
        {id::BorderStyle, int16(0)},
        {id::DisplayNameLabels, int16(-1)},
        {id::LightSquareColor, color(0x80000005)},
        {id::DarkSquareColor, color(0x8000000F)},
        {id::ColorView, QStringLiteral("W")},
        {id::PromotionPiece, QStringLiteral("Q")},
    };
    // The type is checked apart from the value, so a number stored as another numeric type still
    // fails even where the values match.
    for (const auto &row : rows) {
        const QVariant value = get(row.id);
        // The member name is attached to each failure, which tells the rows apart in the test
        // output.
        EXPECT_EQ(value.typeId(), row.value.typeId()) << board.dispatch->memberName(row.id).toStdString();
        EXPECT_EQ(value, row.value) << board.dispatch->memberName(row.id).toStdString();
    }
    // The computed move lists and the stored FEN and movetext are texts.
    for (DispId computed : {id::MoveList_L, id::MoveList_P, id::MoveList_A, id::MoveList, id::Forsyth})
        EXPECT_EQ(get(computed).typeId(), QMetaType::QString);
    // AskPromotionPiece is kept out of the table and read on its own here.
    EXPECT_EQ(get(id::AskPromotionPiece), int16(0)); // no picker unless the host asks for one
    // This identifier is not a property the control knows. Reading it yields no value at all, and
    // writing it is refused with false.
    EXPECT_FALSE(board.dispatch->getProperty(0x68030022));
    EXPECT_FALSE(put(0x68030022, 1));
}

TEST_F(HostedBoard, EveryWriteIsAnnouncedUnderItsNameBeforeItTakesEffect)
{
    // Each row names the property the way the announcement and the dispatch table must spell it.
    const struct {
        DispId id;
        const char *name;
        QVariant value;
    } rows[] = {
        {id::MoveNumber_Move, "MoveNumber_Move", int16(3)},
        {id::ReturnMove, "ReturnMove", QStringLiteral("e4")},
        {id::ReturnForsyth, "ReturnForsyth", QStringLiteral("8/8 w")},
        {id::GameResult, "GameResult", QStringLiteral("1-0")},
        {id::GameChanged, "GameChanged", int16(-1)},
        {id::EP_Square, "EP_Square", QStringLiteral("e3")},
        {id::MoveList_L, "MoveList_L", QStringLiteral("x")},
        {id::MoveList_P, "MoveList_P", QStringLiteral("x")},
        {id::MoveList_A, "MoveList_A", QStringLiteral("x")},
        {id::GameLength, "GameLength", int16(7)},
        {id::OnMove, "OnMove", QStringLiteral("B")},
        {id::CastleOption, "CastleOption", QStringLiteral("Kq")},
        {id::PMCapture, "PMCapture", int16(4)},
        {id::MoveList, "MoveList", QStringLiteral("1. d4")},
        {id::MoveText, "MoveText", QStringLiteral("d4")},
        {id::Forsyth, "Forsyth", QStringLiteral("8/8/8")},
        {id::Ply, "Ply", int16(12)},
        {id::MoveNumber, "MoveNumber", int16(9)},
        {id::BlackPlayer, "BlackPlayer", QStringLiteral("Tarrasch")},
        {id::WhitePlayer, "WhitePlayer", QStringLiteral("Lasker")},
        {id::DisplayCoordinates, "DisplayCoordinates", int16(0)},
        {id::ForeColor, "ForeColor", color(0x00112233)},
        {id::BackStyle, "BackStyle", int16(0)},
        {id::AutoRedraw, "AutoRedraw", int16(-1)},
        {id::Appearance, "Appearance", int16(0)},
        {id::Enabled, "Enabled", int16(0)},
        {id::BackColor, "BackColor", color(0x00FF0000)},
        {id::BorderStyle, "BorderStyle", int16(1)},
        {id::DisplayNameLabels, "DisplayNameLabels", int16(0)},
        {id::LightSquareColor, "LightSquareColor", color(0x0000FF00)},
        {id::DarkSquareColor, "DarkSquareColor", color(0x00008000)},
        {id::ColorView, "ColorView", QStringLiteral("B")},
        {id::PromotionPiece, "PromotionPiece", QStringLiteral("N")},
    };
    // Every property is written once. The test checks that exactly one announcement is raised,
    // that it carries the right name, and what the property held at the moment it was announced.
    for (const auto &row : rows) {
        const QVariant before = get(row.id);
        QVariant seen;
        // The callback runs while the announcement is being raised and reads the property at that
        // point. It captures the current row by reference and is replaced on every pass.
        sink.onAnnouncement = [&](const QString &) { seen = get(row.id); };
        // Emptying the log first means only this write's announcement is compared.
        sink.take();
        ASSERT_TRUE(put(row.id, row.value)) << row.name;
        EXPECT_EQ(sink.take(), QStringList{changed(row.name)}) << row.name;
        // If the stored value were already visible inside the callback, seen would equal the new
        // value instead of before.
        EXPECT_EQ(seen, before) << row.name << ": the announcement came after the store";
        EXPECT_EQ(board.dispatch->memberName(row.id), QLatin1String(row.name));
        // Computed reads do not give back what was written.
        if (row.id != id::MoveNumber_Move && row.id != id::MoveList_L && row.id != id::MoveList_P
            && row.id != id::MoveList_A)
            EXPECT_EQ(get(row.id), row.value) << row.name;
        else
            EXPECT_EQ(get(row.id), before) << row.name;
    }
}

TEST_F(HostedBoard, PromotionPieceTakesOnlyTheFourPiecesAPawnCanBecome)
{
    // Every pass first puts "R" back, so a refused write shows up as "R" remaining. King, pawn, a
    // lowercase letter, an empty text and two letters are all expected to be refused.
    for (const char *letter : {"K", "P", "q", "", "QQ"}) {
        put(id::PromotionPiece, QStringLiteral("R"));
        put(id::PromotionPiece, QString::fromLatin1(letter));
        EXPECT_EQ(get(id::PromotionPiece), QStringLiteral("R")) << letter;
    }
}

TEST_F(HostedBoard, WritesRunTheirSideEffects)
{
    // A value that is neither "W" nor "B" is stored exactly as given, but the captions stay in
    // White's orientation.
    put(id::ColorView, QStringLiteral("X"));
    EXPECT_EQ(get(id::ColorView), QStringLiteral("X"));
    EXPECT_EQ(label("lbl1")->text(), "1");

    // Black's view turns the captions: the bottom rank label reads 8 and the left file label reads
    // h.
    put(id::ColorView, QStringLiteral("B"));
    EXPECT_EQ(label("lbl1")->text(), "8");
    EXPECT_EQ(label("lbla")->text(), "h");

    // The name is written while the name labels are hidden, yet it still reaches the label text,
    // so it shows once the labels are displayed again.
    put(id::DisplayNameLabels, int16(0));
    put(id::WhitePlayer, QStringLiteral("Lasker"));
    EXPECT_TRUE(label("lblWhitePlayer")->isHidden());
    EXPECT_EQ(label("lblWhitePlayer")->text(), "Lasker");
    put(id::DisplayNameLabels, true); // a Qt boolean counts as -1
    EXPECT_FALSE(label("lblWhitePlayer")->isHidden());

    put(id::DisplayCoordinates, int16(0));
    EXPECT_TRUE(label("lblh")->isHidden());
    // After the 0 written above, a 5 leaves the coordinates hidden.
    put(id::DisplayCoordinates, int16(5)); // neither true nor false: nothing changes
    EXPECT_TRUE(label("lbl8")->isHidden());

    put(id::Enabled, int16(0));
    EXPECT_FALSE(board.widget->isEnabled());

    // A new game puts the default names on the labels, the properties keep theirs.
    put(id::DisplayNameLabels, int16(-1));
    // Loading a game resets the label text to the default name. The WhitePlayer property keeps the
    // value written before.
    ASSERT_TRUE(call(id::LoadGame, {Game}));
    EXPECT_EQ(label("lblWhitePlayer")->text(), "White");
    EXPECT_EQ(get(id::WhitePlayer), QStringLiteral("Lasker"));

    // Writing Ply stores the number only; the board stays where it is.
    put(id::Ply, int16(2));
    EXPECT_EQ(get(id::Ply), int16(2));
    // Side to move stays "W" because no navigation ran after the Ply write.
    EXPECT_EQ(get(id::OnMove), QStringLiteral("W"));
}

TEST_F(HostedBoard, LoadingAndNavigatingRaiseTheirEventsInOrder)
{
    // Clears the events from creation so only this test's events are compared.
    sink.take();
    ASSERT_TRUE(call(id::LoadGame, {Game}));
    // Loading raises event 12 and then event 4. The game stands at ply 0 with all six plies known.
    EXPECT_EQ(sink.take(), (QStringList{event(12), event(4)}));
    EXPECT_EQ(get(id::GameLength), int16(6));
    EXPECT_EQ(get(id::Ply), int16(0));

    // After 1. e4, Black is to move and the pawn's double step leaves e3 as the en passant square.
    call(id::MoveNext);
    EXPECT_EQ(sink.take(), QStringList{event(10)});
    EXPECT_EQ(get(id::OnMove), QStringLiteral("B"));
    EXPECT_EQ(get(id::EP_Square), QStringLiteral("e3"));
    call(id::MoveLast);
    EXPECT_EQ(sink.take(), QStringList{event(9)});
    EXPECT_EQ(get(id::Ply), int16(6));
    // Navigation past either end of the game raises no event.
    call(id::MoveNext); // already at the end: nothing
    EXPECT_TRUE(sink.take().isEmpty());
    call(id::MovePrevious);
    EXPECT_EQ(sink.take(), QStringList{event(11)});
    call(id::MoveFirst);
    EXPECT_EQ(sink.take(), QStringList{event(8)});
    call(id::MovePrevious);
    EXPECT_TRUE(sink.take().isEmpty());

    call(id::NavigatePly, {int16(4)});
    EXPECT_EQ(get(id::Ply), int16(4));
    // 99 lies beyond the six plies, so the position stays at ply 4. The take that follows covers
    // both NavigatePly calls and shows that neither raised an event.
    call(id::NavigatePly, {int16(99)});
    EXPECT_EQ(get(id::Ply), int16(4));
    EXPECT_TRUE(sink.take().isEmpty());

    call(id::MoveLast);
    // Discards the event from MoveLast, so LoadMove's own pair of events, 7 then 3, is compared
    // alone.
    sink.take();
    // At the end of the game the move is appended: the length grows from 6 to 7 and the MoveText
    // becomes the new move.
    call(id::LoadMove, {QStringLiteral("Ba4")});
    EXPECT_EQ(sink.take(), (QStringList{event(7), event(3)}));
    EXPECT_EQ(get(id::GameLength), int16(7));
    EXPECT_EQ(get(id::MoveText), QStringLiteral("Ba4"));

    call(id::GameReset);
    EXPECT_EQ(sink.take(), QStringList{event(12)});
    EXPECT_EQ(get(id::GameLength), int16(0));
}

// The engine reports what went wrong as values; the control shows the messages.
// The notices are asked through the prompts of the host that created the board.
TEST_F(HostedBoard, TheControlShowsTheEnginesImportAndCastlingErrors)
{
    sink.take();
    // Ke3 cannot be played at White's second move. The game keeps the two plies before it, and
    // exactly one notice is recorded.
    call(id::LoadGame, {QStringLiteral("1. e4 e5 2. Ke3 Nc6 *")});
    EXPECT_EQ(sink.take(), (QStringList{event(12), event(4)}));
    EXPECT_EQ(get(id::GameLength), int16(2));
    // The ASSERT stops the test before records()[0] is read if no notice was recorded.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].title, "Import Error");
    EXPECT_EQ(prompts.records()[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(prompts.records()[0].text, "Error loading this game. It may be an illegal move or an error\r\n"
                                         "in the notation. Some information may not be displayed properly.");

    // White castling king side with the knight and bishop still at home.
    prompts.clearRecords();
    call(0x60030059);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].title, "PGN Error");
    EXPECT_EQ(prompts.records()[0].text, "Error Reading PGN File");
    // A game that loads cleanly adds no notice, so the count stays at 1.
    call(id::LoadGame, {Game});
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_F(HostedBoard, EmptyArgumentsAndWrongCallsRaiseNothing)
{
    sink.take();
    // An empty text is accepted, so invoke returns true, but nothing is loaded and no event is
    // raised. LoadSetup behaves the same when either of its two parts is empty.
    EXPECT_TRUE(call(id::LoadGame, {QString()}));
    EXPECT_TRUE(call(id::LoadFEN, {QString()}));
    EXPECT_TRUE(call(id::LoadSetup, {QString(), QStringLiteral("e4")}));
    EXPECT_TRUE(call(id::LoadSetup, {QStringLiteral("8/8/8/8/8/8/8/K1k5 w - - 0 1"), QString()}));
    EXPECT_TRUE(call(id::LoadMove, {QString()}));
    // Too few arguments, or an identifier with no member behind it, makes invoke return false.
    EXPECT_FALSE(call(id::LoadGame)); // argument missing
    EXPECT_FALSE(call(0x60030063));   // no such method
    EXPECT_TRUE(sink.take().isEmpty());
}

TEST_F(HostedBoard, FenSetupAndAnnotationsCrossByReference)
{
    const QString fen = QStringLiteral("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    sink.take();
    // Loading a FEN raises 12 then 6, and loading a setup raises 12 then 5. The setup's two plies
    // are played from the given position.
    call(id::LoadFEN, {fen});
    EXPECT_EQ(sink.take(), (QStringList{event(12), event(6)}));
    call(id::LoadSetup, {fen, QStringLiteral("1. e4 Kd7 *")});
    EXPECT_EQ(sink.take(), (QStringList{event(12), event(5)}));
    EXPECT_EQ(get(id::GameLength), int16(2));

    call(id::MoveNext);
    // WriteAnnotation answers with an empty text. The annotation is attached to the ply reached by
    // MoveNext.
    EXPECT_EQ(call(id::WriteAnnotation, {QStringLiteral("a good start")}), QVariant(QString()));
    // ReadAnnotation gives its result back through the argument list, which invoke takes by
    // reference. That is why the first slot is read after the call.
    QVariantList argument{QString()};
    ASSERT_TRUE(board.dispatch->invoke(id::ReadAnnotation, argument));
    EXPECT_EQ(argument[0], QStringLiteral("a good start"));

    // DoReturnForsyth and DoReturnMove answer 0 and leave the text in their property.
    EXPECT_EQ(call(id::DoReturnForsyth, {int16(0)}), int16(0));
    // Ply 0 of a setup game is the setup position itself, so the returned FEN equals the one that
    // was loaded. Ply 1 gives the first move, e4.
    EXPECT_EQ(get(id::ReturnForsyth), fen);
    EXPECT_EQ(call(id::DoReturnMove, {int16(1)}), int16(0));
    EXPECT_EQ(get(id::ReturnMove), QStringLiteral("e4"));
}

TEST_F(HostedBoard, MoveListReadsAreBuiltAfreshAndStable)
{
    call(id::LoadGame, {Game});
    // Two reads in a row must give equal texts, even though each list is built afresh when it is
    // read.
    const QVariant first = get(id::MoveList_L);
    EXPECT_FALSE(first.toString().isEmpty());
    EXPECT_EQ(get(id::MoveList_L), first);
    EXPECT_TRUE(get(id::MoveList_P).toString().contains(QStringLiteral("Nf3")));
}

TEST_F(HostedBoard, EveryProcedureIsAMethodAHostCanCallSafely)
{
    const struct {
        DispId id;
        const char *name;
    } named[] = {{0x60030025, "UpdateGameStatus"}, {0x60030027, "Bishop"},
                 {0x60030038, "CheckLegalMove"},   {0x6003005C, "SetupNewGame"},
                 {0x60030060, "WriteForsyth"},     {0x60030061, "ViewBlack"},
                 {0x60030062, "ViewWhite"},        {0x60030066, "ParagraphMoveList"},
                 {0x6003006D, "ReadGame"},         {0x60030070, "SetDarkSquareColor"},
                 {0x6003007D, "DoInitialSetup"},   {0x60030085, "EvaluatePositionForCheck"},
                 {id::LoadSetup, "LoadSetup"}};
    for (const auto &row : named)
        EXPECT_EQ(board.dispatch->memberName(row.id), QLatin1String(row.name));
    // This identifier has no member behind it, the same one that was refused as a method earlier.
    EXPECT_TRUE(board.dispatch->memberName(0x60030063).isEmpty());
    // The help strings are compared verbatim, spelling included.
    EXPECT_EQ(board.dispatch->memberHelp(id::DisplayCoordinates),
              "Returns/sets value indicating if lables for boardcoordinates are displayed.");
    EXPECT_EQ(board.dispatch->memberHelp(id::Refresh), "Forces a complete repaint of a object.");
    EXPECT_TRUE(board.dispatch->memberHelp(id::Ply).isEmpty());

    // Called out of turn, with no move in progress, no procedure may crash the host.
    call(id::LoadGame, {Game});
    // Loading the game and making one move gives the procedures a real position to work on.
    call(id::MoveNext);
    int callable = 0;
    for (DispId dispId = 0x60030025; dispId <= 0x60030085; ++dispId) {
        // Refresh and identifiers with no name are skipped. Every other identifier in the range is
        // counted, whether or not a call to it is accepted.
        if (dispId == id::Refresh || board.dispatch->memberName(dispId).isEmpty())
            continue;
        QVariantList arguments;
        // Each member is tried with no arguments, then with one empty text, then with two. The
        // loop stops at the first call accepted, or after the third attempt.
        while (!board.dispatch->invoke(dispId, arguments) && arguments.size() < 2)
            arguments.append(QString());
        ++callable;
    }
    EXPECT_EQ(callable, 62 + 29); // the procedures from 0x60030025, then the members from 0x60030066
}

// The control implements every member of its type library under the library's name,
// reads each property as the type the library declares, and takes each method's
// arguments in the library's count.
TEST_F(HostedBoard, ImplementsEveryMemberOfItsTypeLibrary)
{
    using tolvar::typelib::Type;
    // Maps the type library's declared type to the QVariant type a read must return. Bool reads as
    // qint16, matching the -1 and 0 used above, and Color reads as quint32. Variant properties are
    // not type-checked.
    const auto metaType = [](Type type) {
        switch (type) {
        case Type::Int16:
        case Type::Bool: return QMetaType::fromType<qint16>().id();
        case Type::Text: return QMetaType::fromType<QString>().id();
        case Type::Color: return QMetaType::fromType<quint32>().id();
        case Type::Empty:
        case Type::Variant: break;
        }
        return int(QMetaType::UnknownType);
    };
    for (const auto &property : tolvar::typelib::properties) {
        const QString name = QLatin1String(property.name);
        EXPECT_EQ(board.dispatch->memberName(property.id), name);
        const std::optional<QVariant> value = board.dispatch->getProperty(property.id);
        // Every property in the library must give a value. The ASSERT stops the test at the first
        // one that does not.
        ASSERT_TRUE(value) << property.name;
        if (property.type != Type::Variant) {
            EXPECT_EQ(value->typeId(), metaType(property.type)) << property.name;
        }
    }
    for (const auto &method : tolvar::typelib::methods) {
        EXPECT_EQ(board.dispatch->memberName(method.id), QLatin1String(method.name));
        // One argument more than the library declares must be refused. This shows that each method
        // checks its argument count.
        QVariantList tooMany(method.argumentCount + 1, QString());
        EXPECT_FALSE(board.dispatch->invoke(method.id, tooMany)) << method.name;
    }
}

TEST(BoardProxy, CallsTheControlByIdentifierOnly)
{
    // The proxy creates the control through the component search path, so the plugin directory is
    // added first. This test builds its own host, prompts and sink rather than using the fixture.
    platform::addComponentSearchPath(QStringLiteral(TOLVAR_PLUGIN_DIR));
    platform::SilentPrompts prompts;
    platform::QtDesktop desktop;
    QWidget host;
    RecordingSink sink;
    pavisto::BoardProxy board = pavisto::BoardProxy::create(&host, platform::Services{prompts, desktop}, &sink);
    ASSERT_TRUE(board.isValid());
    EXPECT_EQ(board.widget()->parent(), &host);

    board.LoadGame(Game);
    board.MoveLast();
    // At the end of the six plies, White is on move and the move number is 4. MoveText holds the
    // last move, a6.
    EXPECT_EQ(board.Ply(), 6);
    EXPECT_EQ(board.GameLength(), 6);
    EXPECT_EQ(board.MoveNumber(), 4);
    EXPECT_EQ(board.OnMove(), "W");
    EXPECT_EQ(board.MoveText(), "a6");
    // Plies count from 1 here: e4 is 1, e5 is 2 and Nf3 is 3. Ply 0 is the starting position.
    EXPECT_EQ(board.moveOfPly(3), "Nf3");
    EXPECT_EQ(board.forsythOfPly(0), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    board.MoveFirst();
    board.MoveNext();
    board.WriteAnnotation(QStringLiteral("best by test"));
    EXPECT_EQ(board.ReadAnnotation(), "best by test");
    EXPECT_TRUE(board.MoveList_A().contains(QStringLiteral("best by test")));
    // The last three events are 9 from MoveLast, 8 from MoveFirst and 10 from MoveNext. Writing
    // and reading the annotation therefore raised no event.
    EXPECT_EQ(sink.log.mid(sink.log.size() - 3), (QStringList{event(9), event(8), event(10)}));

    board.setWhitePlayer(QStringLiteral("Lasker"));
    board.setColorView(QStringLiteral("B"));
    board.setPromotionPiece(QStringLiteral("R"));
    board.setLightSquareColor(0x00EEEEEE);
    // The proxy takes and gives back GameChanged as a bool, whereas the dispatch interface uses
    // int16.
    board.setGameChanged(true);
    EXPECT_EQ(board.WhitePlayer(), "Lasker");
    EXPECT_EQ(board.ColorView(), "B");
    EXPECT_EQ(board.PromotionPiece(), "R");
    EXPECT_EQ(board.LightSquareColor(), 0x00EEEEEEu);
    EXPECT_TRUE(board.GameChanged());

    // A default-constructed proxy has no control. Its reads still return, and Ply answers 0.
    EXPECT_FALSE(pavisto::BoardProxy().isValid());
    EXPECT_EQ(pavisto::BoardProxy().Ply(), 0); // an absent board answers nothing, safely
}
