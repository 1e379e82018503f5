// The form as assistive technology reads it through Qt's accessibility framework, in process: the
// objects of each screen with their roles and names in the keyboard's order, nothing that is not
// drawn, each where the mouse reaches it, pressed as a click presses it, and the keyboard's frame
// as the focus. (What is told on the desktop's bus is the end-to-end test's.)
#include <QAccessible>
#include <QListWidget>
#include <QTest>

#include "exercise_checks.h"
#include "harness.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(255, 0, 0);
const TColor kBlue = MakeColor(0, 0, 255);

// Five columns and three rows: a row and a column swapped are heard.
TPatternRecord House() {
  return PatternFromArt({"..r..", ".rrr.", "bbbbb"}, ekCopy, {{'r', kRed}, {'b', kBlue}});
}

QAccessibleInterface* Tree(TForm1& f) {
  return QAccessible::queryAccessibleInterface(&f.Form);
}

QString Name(QAccessibleInterface* object) {
  return object ? object->text(QAccessible::Name) : QStringLiteral("(none)");
}

std::string Heard(QAccessibleInterface* object) {
  std::string role;
  switch (object->role()) {
    case QAccessible::Button:
      role = "button";
      break;
    case QAccessible::Table:
      role = "table";
      break;
    case QAccessible::List:
      role = "list";
      break;
    case QAccessible::Slider:
      role = "slider";
      break;
    case QAccessible::StaticText:
      role = "text";
      break;
    default:
      role = "role " + std::to_string(object->role());
  }
  return role + " " + Name(object).toStdString();
}

std::vector<std::string> Children(TForm1& f) {
  std::vector<std::string> heard;
  QAccessibleInterface* tree = Tree(f);
  for (int i = 0; i < tree->childCount(); ++i) heard.push_back(Heard(tree->child(i)));
  return heard;
}

// The one child of the form that has this name.
QAccessibleInterface* Child(TForm1& f, const QString& name) {
  QAccessibleInterface* tree = Tree(f);
  QAccessibleInterface* found = nullptr;
  for (int i = 0; i < tree->childCount(); ++i) {
    if (Name(tree->child(i)) != name) continue;
    EXPECT_EQ(found, nullptr) << "two objects named " << name.toStdString();
    found = tree->child(i);
  }
  EXPECT_NE(found, nullptr) << "no object named " << name.toStdString();
  return found;
}

// Every object below the form, the cells and the list's entries too.
void Descendants(QAccessibleInterface* object, std::vector<QAccessibleInterface*>& all) {
  for (int i = 0; i < object->childCount(); ++i) {
    all.push_back(object->child(i));
    Descendants(object->child(i), all);
  }
}

// A press through the object's action, as a screen reader or a switch presses it; the press runs
// from the event loop.
void PressThroughAction(ProgramHarness& h, QAccessibleInterface* object) {
  ASSERT_NE(object, nullptr);
  ASSERT_NE(object->actionInterface(), nullptr) << Heard(object);
  object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  h.ProcessEvents();
}

void Key(ProgramHarness& h, Qt::Key key) {
  QTest::keyClick(h.Form().Form.windowHandle(), key);
  h.ProcessEvents();
}

// The form's last line: the paint colour's, where the screen has it.
QString LastLine(TForm1& f) {
  QAccessibleInterface* tree = Tree(f);
  return tree->childCount() ? Name(tree->child(tree->childCount() - 1)) : QString();
}

// A mouse click on the window at the middle of the object's place.
void ClickInside(TForm1& f, QAccessibleInterface* object) {
  const QPoint at = f.Form.mapFromGlobal(object->rect().center());
  QTest::mouseClick(&f.Form, Qt::LeftButton, Qt::NoModifier, at);
  QCoreApplication::processEvents();
}

// Everything offered, down to each cell, is on the screen and can be seen; each button and cell
// can be pressed.
void ExpectShownAndPressable(TForm1& f) {
  std::vector<QAccessibleInterface*> all;
  Descendants(Tree(f), all);
  for (QAccessibleInterface* object : all) {
    SCOPED_TRACE(Heard(object));
    if (object->role() == QAccessible::ListItem) continue;  // may be scrolled out of the list
    EXPECT_FALSE(object->state().invisible);
    const QRect place(f.Form.mapFromGlobal(object->rect().topLeft()), object->rect().size());
    EXPECT_FALSE(place.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    if (object->role() == QAccessible::Button || object->role() == QAccessible::Cell) {
      EXPECT_EQ(object->actionInterface()->actionNames(),
                QStringList{QAccessibleActionInterface::pressAction()});
    }
  }
}

const std::string kStartLine = "text Klicke auf ÖFFNEN und wähle ein Muster!";
const std::string kChooserLine = "text Wähle ein Muster und klicke auf FERTIG!";
const std::string kKindLine = "text Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!";
const std::string kMirrorLine =
    "text Wähle eine Farbe in der Vorlage und spiegle sie im rechten Feld!";

}  // namespace

TEST(Accessibility, EachScreenOffersWhatItDrawsInTheKeyboardsOrder) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  struct Step {
    const char* screen;
    std::function<void()> reach;
    std::vector<std::string> children;
  };
  const Step road[] = {
      {"start screen",
       [] {},
       {"button Sound", "button Öffnen", "button Entwerfen", "button Ende", "table Malfeld",
        kStartLine}},
      {"chooser",
       [&] { h.Click(f.sh_Open); },
       {"button Sound", "button Abbruch", "button Fertig", "list Muster", kChooserLine}},
      {"chooser with a pattern shown",
       [&] { h.SelectInChooser("haus.mcp"); },
       {"button Sound", "button Abbruch", "button Fertig", "table Vorlage", "list Muster",
        kChooserLine}},
      {"kind step",
       [&] { h.Click(f.sh_EFertig); },
       {"button Abbruch", "button Fertig", "button Nachmalen", "button Spiegeln",
        "button Weitermalen", "button Stürzen", "button Rechts kippen", "button Links kippen",
        kKindLine}},
      {"painting screen",
       [&] {
         h.Click(f.KindFrame(ekMirror));
         h.Click(f.sh_EFertig);
       },
       {"button Sound", "button Spiegeln", "button Lösung zeigen", "button Abbrechen",
        "table Vorlage", "table Malfeld", kMirrorLine, "text Richtige: 0", "text Fehler: 0",
        "text Zeit: 0", "text Malfarbe: rot"}},
      {"done screen after Abbrechen: its status line is empty and not offered",
       [&] { h.Click(f.sh_Delete); },
       {"button Sound", "button Noch einmal", "button Öffnen", "button Muster spiegeln",
        "button Entwerfen", "button Ende", "table Vorlage", "table Malfeld", "text Richtige: 0",
        "text Fehler: 0", "text Zeit: 0"}},
  };
  for (const Step& step : road) {
    SCOPED_TRACE(step.screen);
    step.reach();
    EXPECT_EQ(Children(f), step.children);
    ExpectShownAndPressable(f);
  }
}

TEST(Accessibility, TheDesignersScreensOfferWhatTheyDraw) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.Click(f.sh_design);
  EXPECT_EQ(Children(f), (std::vector<std::string>{
                             "button Neu", "button Speichern", "button Öffnen", "button Drucken",
                             "button Abbruch", "button Fertig", "table Entwurf", "button Nachmalen",
                             "button Spiegeln", "button Weitermalen", "button Stürzen",
                             "button Rechts drehen", "button Links drehen", "table Malkasten",
                             "button Radierer", "button Weitere Farben", "button Pipette",
                             "slider Größe des Musters", "text Malfarbe: rot"}));
  ExpectShownAndPressable(f);
  // A continue design's motif is set on the repeat screen, by the repeat bar.
  h.ClickTemplateCell(0, 0);
  h.ClickTemplateCell(1, 0);
  h.Click(f.KindFrame(ekContinue));
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  EXPECT_EQ(Children(f),
            (std::vector<std::string>{"button Speichern", "button Abbruch", "button Fertig",
                                      "slider Wiederholen ab Spalte"}));
  ExpectShownAndPressable(f);
}

TEST(Accessibility, EachButtonLiesWhereTheMouseFindsItsShape) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("haus.mcp");
  h.Click(f.sh_EFertig);
  const std::function<void()> screens[] = {[] {}, [&] { h.Click(f.sh_EFertig); },
                                           [&] { h.Click(f.sh_Delete); },
                                           [&] { h.Click(f.sh_design); }};
  for (const auto& reach : screens) {
    reach();
    SCOPED_TRACE(f.s.AppMode);
    QAccessibleInterface* tree = Tree(f);
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* object = tree->child(i);
      if (object->role() != QAccessible::Button) continue;
      SCOPED_TRACE(Heard(object));
      // The shape a click at the object's middle reaches fills the object's place exactly.
      const QRect place(f.Form.mapFromGlobal(object->rect().topLeft()), object->rect().size());
      const Shape* hit = f.Form.ShapeAt(place.center());
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->Rect(), place);
      EXPECT_EQ(tree->childAt(object->rect().center().x(), object->rect().center().y()), object);
    }
  }
}

TEST(Accessibility, CellsAreNamedByRowColumnAndColourAndLieWhereTheyAreClicked) {
  for (const bool marks : {false, true}) {
    SCOPED_TRACE(marks ? "marks on" : "marks off");
    HarnessOptions options;
    options.colourMarks = marks;
    ProgramHarness h(options);
    h.AddPattern("haus.mcp", House());
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    h.SelectInChooser("haus.mcp");
    h.Click(f.sh_EFertig);
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msPainting);
    QAccessibleInterface* grid = Child(f, "Vorlage");
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(grid->childCount(), 15);
    EXPECT_EQ(table->cellAt(3, 0), nullptr) << "a fourth row that is not drawn";
    EXPECT_EQ(table->cellAt(0, 5), nullptr) << "a sixth column that is not drawn";
    // The marks are numbered as a reader meets the colours: red first.
    struct Case {
      int c, r;
      QString name, mark, paintColour;
    };
    const Case cases[] = {
        {2, 0, "Zeile 1, Spalte 3, rot", ", Zeichen 1", "Malfarbe: rot"},
        {0, 2, "Zeile 3, Spalte 1, blau", ", Zeichen 2", "Malfarbe: blau"},
        {4, 1, "Zeile 2, Spalte 5, leer", "", ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name.toStdString());
      QAccessibleInterface* cell = table->cellAt(c.r, c.c);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(Name(cell), c.name + (marks ? c.mark : QString()));
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.r);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.c);
      EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
      // A click in the middle of the cell's place takes that cell's colour.
      if (c.paintColour.isEmpty()) continue;
      ClickInside(f, cell);
      EXPECT_EQ(LastLine(f), c.paintColour + (marks ? c.mark : QString()));
    }
  }
}

TEST(Accessibility, APressIsTheClickOfTheObjectShownAndNothingElsewhere) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  QAccessibleInterface* open = Child(f, "Öffnen");
  PressThroughAction(h, open);
  EXPECT_EQ(f.s.AppMode, msChoose);
  // Öffnen is not drawn in the chooser: it is not offered, has no place and no press.
  EXPECT_TRUE(open->state().invisible);
  EXPECT_TRUE(open->rect().isEmpty());
  EXPECT_TRUE(open->actionInterface()->actionNames().isEmpty());
  PressThroughAction(h, open);
  EXPECT_EQ(f.s.AppMode, msChoose);

  h.SelectInChooser("haus.mcp");
  PressThroughAction(h, Child(f, "Fertig"));
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  QAccessibleInterface* mirror = Child(f, "Spiegeln");
  EXPECT_FALSE(mirror->state().checked);
  EXPECT_TRUE(Child(f, "Nachmalen")->state().checked);
  EXPECT_EQ(Child(f, "Nachmalen")->text(QAccessible::Description),
            QString::fromUtf8("Muster nachmalen, gewählt"));
  PressThroughAction(h, mirror);
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_TRUE(mirror->state().checked);
  EXPECT_EQ(mirror->text(QAccessible::Description), QString::fromUtf8("Muster spiegeln, gewählt"));

  PressThroughAction(h, Child(f, "Fertig"));
  ASSERT_EQ(f.s.AppMode, msPainting);
  // A press on a square the mirrored house leaves empty, with the template's red taken: the
  // error is counted and the status line says why.
  h.ClickTemplateCell(2, 0);
  QAccessibleInterface* paint = Child(f, "Malfeld");
  PressThroughAction(h, paint->tableInterface()->cellAt(0, 0));
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1u);
  EXPECT_EQ(Children(f)[6], "text Diese Stelle ist in der Vorlage leer!");
  EXPECT_EQ(Name(Child(f, "Fehler: 1")), "Fehler: 1");
  // A right one is painted and named so.
  PressThroughAction(h, paint->tableInterface()->cellAt(0, 2));
  EXPECT_EQ(f.s.Exercise.RightCount, 1u);
  EXPECT_EQ(Name(paint->tableInterface()->cellAt(0, 2)), "Zeile 1, Spalte 3, rot");

  // The paint box's swatch pressed is the paint colour, its cell the one selected.
  PressThroughAction(h, Child(f, "Abbrechen"));
  PressThroughAction(h, Child(f, "Entwerfen"));
  ASSERT_EQ(f.s.AppMode, msDesign);
  QAccessibleTableInterface* box = Child(f, "Malkasten")->tableInterface();
  QAccessibleInterface* swatch = box->cellAt(1, 4);
  PressThroughAction(h, swatch);
  EXPECT_TRUE(swatch->state().selected);
  EXPECT_EQ(box->selectedCells(), QList<QAccessibleInterface*>{swatch});
  EXPECT_EQ(LastLine(f), "Malfarbe: " + Name(swatch));
}

namespace {

// The chooser's list, read with its entries while the chooser is shown.
void ExpectChooserList(TForm1& f) {
  QAccessibleInterface* list = Child(f, "Muster");
  if (!list) return;
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Description), QString::fromUtf8("Wähle ein Muster"));
  EXPECT_EQ(list->childCount(), 3);
  if (list->childCount() == 3) {
    EXPECT_EQ(Name(list->child(0)), "a.mcp");
    EXPECT_EQ(Name(list->child(2)), "haus.mcp");
  }
}

// Neither the list nor any of its entries is offered, anywhere below the form.
void ExpectNoGhostOfTheList(TForm1& f) {
  std::vector<QAccessibleInterface*> all;
  Descendants(Tree(f), all);
  for (QAccessibleInterface* object : all) {
    EXPECT_NE(object->role(), QAccessible::List) << Heard(object);
    EXPECT_NE(object->role(), QAccessible::ListItem) << Heard(object);
    EXPECT_FALSE(Name(object).endsWith(".mcp")) << Heard(object);
  }
  // Asked for itself, the list says it is not shown.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&f.FileListBox1.Widget())->state().invisible);
}

}  // namespace

TEST(Accessibility, TheChoosersListLeavesWithTheChooser) {
  ProgramHarness h;
  for (const char* name : {"a.mcp", "b.mcp", "haus.mcp"}) h.AddPattern(name, House());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("haus.mcp");
  ExpectChooserList(f);
  {
    SCOPED_TRACE("left by Fertig");
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msChooseKind);
    ExpectNoGhostOfTheList(f);
  }
  h.Click(f.sh_EFertig);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_Open);
  h.SelectInChooser("a.mcp");
  ExpectChooserList(f);
  {
    SCOPED_TRACE("left by Abbruch");
    h.Click(f.sh_EEsc);
    ASSERT_EQ(f.s.AppMode, msDone);
    ExpectNoGhostOfTheList(f);
  }
}

TEST(Accessibility, TheFocusIsTheKeyboardsFrame) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  EXPECT_EQ(Tree(f)->focusChild(), nullptr) << "no frame before the first key";
  Key(h, Qt::Key_Tab);
  QAccessibleInterface* framed = Tree(f)->focusChild();
  EXPECT_EQ(Name(framed), QString::fromUtf8("Öffnen"));
  EXPECT_TRUE(framed->state().focused);
  EXPECT_FALSE(Child(f, "Ende")->state().focused);

  h.Click(f.sh_Open);
  h.SelectInChooser("haus.mcp");
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Right);
  Key(h, Qt::Key_Down);
  QAccessibleInterface* grid = Child(f, "Vorlage");
  framed = Tree(f)->focusChild();
  EXPECT_EQ(framed, grid->focusChild());
  EXPECT_EQ(Name(framed), "Zeile 2, Spalte 2, rot");
  EXPECT_TRUE(framed->state().focused);
  EXPECT_FALSE(grid->tableInterface()->cellAt(0, 0)->state().focused);
}

TEST(Accessibility, TheSizeBarIsASliderThatSetsTheDesignsSize) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.Click(f.sh_design);
  QAccessibleInterface* bar = Child(f, QString::fromUtf8("Größe des Musters"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::Slider);
  QAccessibleValueInterface* value = bar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 5);
  EXPECT_EQ(value->maximumValue().toInt(), 20);
  value->setCurrentValue(7);
  h.ProcessEvents();
  EXPECT_EQ(bar->text(QAccessible::Value), "7");
  QAccessibleTableInterface* design = Child(f, "Entwurf")->tableInterface();
  EXPECT_EQ(design->columnCount(), 7);
  EXPECT_EQ(design->rowCount(), 7);
  EXPECT_EQ(Child(f, "Entwurf")->childCount(), 49);
}
