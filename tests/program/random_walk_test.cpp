// A random walk over every screen with a truth oracle. Seeded steps press every shape and empty
// places with every button, drag, type the keys (F2, the arrows, Enter, Space, Escape, Tab),
// choose names in the chooser's list, move the bars, let seconds pass, answer every question and
// dialog at random, paint a cell the exercise wants, and paint whatever is left of it. After every
// step:
//   (a) the window is what a full drawing of the state draws;
//   (b) the counters agree with the painting, and the clock runs only while the exercise runs;
//   (c) painting the remaining cells of the solution finishes any exercise not finished;
//   (d) no shape reacts, and nothing takes the keyboard's focus, where nothing is drawn.
// A failure names the seed and the shortest list of steps found that still shows it.
//
// The walk's size, seed and length come from ZIMBALU_WALK_SIZE ("800x600"),
// ZIMBALU_WALK_SEED and ZIMBALU_WALK_STEPS; the scale factor from QT_SCALE_FACTOR as Qt reads it.
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/shape_handlers.h"
#include "core/exercise.h"
#include "exercise/exercise_steps.h"
#include "harness.h"
#include "screen/keyboard_focus.h"
#include "truth_checks.h"

namespace {

using namespace truth_checks;

// One step of the walk, as plain data: replayed on a fresh program it does the same again.
struct Step {
  enum Kind : std::uint8_t {
    ClickShape,   // a: shape among those shown, b and c: where inside it (per mille), d: button
    ClickPlace,   // b and c: where on the screen (per mille), d: button
    DragOnShape,  // a: shape, b..e: from and to inside it (per mille)
    Key,          // a: key
    ChooseName,   // a: entry of the chooser's list, d: 1 for a double click
    MoveBar,      // a: 0 the size bar, 1 the repeat bar; b: position
    Second,       // the clock's tick, when it runs
    PaintRight,   // a: one of the cells the solution still wants, its colour taken first
    PaintTheRest  // every cell the solution still wants, its colour taken first
  };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  std::uint32_t answers = 0;  // what the questions and dialogs of this step are answered
};

const Qt::Key kKeys[] = {
    Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Home,   Qt::Key_End,   Qt::Key_Escape, Qt::Key_F2,
    Qt::Key_O,   Qt::Key_L,       Qt::Key_D,      Qt::Key_F,     Qt::Key_2,      Qt::Key_5};

std::string Describe(const Step& s) {
  std::ostringstream out;
  switch (s.kind) {
    case Step::ClickShape:
      out << "click shape " << s.a << " at " << s.b << "/" << s.c << " button " << s.d;
      break;
    case Step::ClickPlace:
      out << "click the screen at " << s.b << "/" << s.c << " per mille, button " << s.d;
      break;
    case Step::DragOnShape:
      out << "drag on shape " << s.a << " from " << s.b << "/" << s.c << " to " << s.d << "/"
          << s.e;
      break;
    case Step::Key:
      out << "key " << QTest::toString(kKeys[s.a]);
      break;
    case Step::ChooseName:
      out << (s.d ? "double-click" : "choose") << " entry " << s.a;
      break;
    case Step::MoveBar:
      out << (s.a == 0 ? "size" : "repeat") << " bar to " << s.b;
      break;
    case Step::Second:
      out << "a second passes";
      break;
    case Step::PaintRight:
      out << "paint wanted cell " << s.a;
      break;
    case Step::PaintTheRest:
      out << "paint the rest";
      break;
  }
  out << " (answers " << s.answers << ")";
  return out.str();
}

// The walk's patterns: small ones of every kind, black among their colours, one continue pattern
// with its motif, a tilt pattern that is not square, and a starter.
void AddPatterns(ProgramHarness& h) {
  const TColor red = MakeColor(220, 20, 30), blue = MakeColor(20, 60, 200);
  const TColor black = 0, yellow = MakeColor(250, 210, 40);
  const std::vector<std::pair<char, TColor>> legend = {
      {'r', red}, {'b', blue}, {'k', black}, {'y', yellow}};
  h.AddPattern(QStringLiteral("Kreuz.mcp"),
               PatternFromArt({"r...k", ".r.k.", "..r..", ".k.r.", "k...r"}, ekCopy, legend));
  h.AddPattern(QStringLiteral("Fahne.msp"),
               PatternFromArt({"kkyy..", "rr....", "yy...."}, ekMirror, legend));
  TPatternRecord fries =
      PatternFromArt({"rb.......", "kr.......", "rb......."}, ekContinue, legend);
  fries.RepeatWidth = 2;
  h.AddPattern(QStringLiteral("Fries.mwt"), fries);
  h.AddPattern(QStringLiteral("Turm.m18"),
               PatternFromArt({"..r..", ".rrr.", ".kyk."}, ekUpsideDown, legend));
  h.AddPattern(QStringLiteral("Pfeil.m09"),
               PatternFromArt({"r....", "rr...", "rkr..", "rr...", "r...."}, ekTiltRight, legend));
  QFile haus(QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen/Haus.mcp"));
  if (haus.open(QIODevice::ReadOnly)) h.AddFile(QStringLiteral("Haus.mcp"), haus.readAll());
}

int Scale(int perMille, int length) {
  return std::clamp(perMille * length / 1000, 0, std::max(length - 1, 0));
}

Qt::MouseButton ButtonOf(int d) {
  return d == 0 ? Qt::LeftButton : d == 1 ? Qt::RightButton : Qt::MiddleButton;
}

// The program, walked: a fresh one for every replay.
class Walk {
 public:
  Walk(int width, int height) : width_(width), height_(height) { Restart(); }

  // Does the step and reports the first untruth the oracle sees afterwards, or nothing.
  std::string Do(const Step& step) {
    Answer(step.answers);
    Act(step);
    h_->ProcessEvents();
    if (f().EndRequested()) {
      // The child said she wants to stop: a new day begins with a fresh start.
      Restart();
      return {};
    }
    ++visits_[f().s.AppMode];
    if (SheetReady(f().s.Exercise)) ++finished_;
    return Untruth(step.kind == Step::PaintTheRest);
  }

  // How many steps ended on each screen, and on a finished sheet.
  std::string Visits() const {
    std::ostringstream out;
    for (const auto& [mode, count] : visits_) out << "mode " << int(mode) << ": " << count << ", ";
    out << "finished: " << finished_;
    return out.str();
  }

 private:
  TForm1& f() { return h_->Form(); }

  void Restart() {
    h_.reset();
    HarnessOptions options;
    options.width = width_;
    options.height = height_;
    h_ = std::make_unique<ProgramHarness>(options);
    AddPatterns(*h_);
    TForm1& form = h_->Start();
    // The clock ticks when the walk says so, not when the machine's clock does.
    form.Timer1.onTick = nullptr;
    form.Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form.Form)) ADD_FAILURE() << "the window is not active";
  }

  // The step's own answers: every question answered with one of its buttons but the end
  // question's Yes only now and then, every file dialog with a pattern of the folder or a new
  // name, or cancelled, the colour dialog with a colour (black among them) or cancelled.
  void Answer(std::uint32_t seed) {
    std::mt19937 rng(seed);
    ScriptedDialogs& d = h_->dialogs;
    d.answers.clear();
    d.openAnswers.clear();
    d.saveAnswers.clear();
    d.colorAnswers.clear();
    const MsgButton buttons[] = {MsgButton::No, MsgButton::Ok, MsgButton::Abort, MsgButton::No,
                                 MsgButton::Yes};
    for (int i = 0; i < 4; ++i) d.answers.push_back(buttons[rng() % std::size(buttons)]);
    const QStringList files = QDir(h_->PatternFolder()).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < 2; ++i) {
      if (rng() % 3 == 0 || files.isEmpty())
        d.openAnswers.push_back(std::nullopt);
      else
        d.openAnswers.push_back(h_->PatternFolder() + files[int(rng() % files.size())]);
      d.saveAnswers.push_back(
          rng() % 3 == 0 ? std::nullopt
                         : std::optional<QString>(h_->PatternFolder() +
                                                  QStringLiteral("Entwurf%1").arg(rng() % 3)));
      const TColor colours[] = {0, MakeColor(250, 210, 40), MakeColor(20, 60, 200)};
      d.colorAnswers.push_back(rng() % 3 == 0 ? std::nullopt
                                              : std::optional<TColor>(colours[rng() % 3]));
    }
  }

  QPoint Inside(const Shape& shape, int x, int y) {
    return shape.Rect().topLeft() + QPoint(Scale(x, shape.Width()), Scale(y, shape.Height()));
  }

  void Act(const Step& s) {
    const std::vector<Shape*> shapes = AllShapes(f());
    switch (s.kind) {
      case Step::ClickShape: {
        std::vector<const Shape*> shown;
        for (const Shape* shape : shapes)
          if (shape->Visible()) shown.push_back(shape);
        if (shown.empty()) return;
        const Shape& shape = *shown[static_cast<std::size_t>(s.a) % shown.size()];
        QTest::mouseClick(&f().Form, ButtonOf(s.d), {}, Inside(shape, s.b, s.c));
        return;
      }
      case Step::ClickPlace:
        QTest::mouseClick(&f().Form, ButtonOf(s.d), {},
                          QPoint(Scale(s.b, width_), Scale(s.c, height_)));
        return;
      case Step::DragOnShape: {
        const Shape& shape = *shapes[static_cast<std::size_t>(s.a) % shapes.size()];
        if (!shape.Visible()) return;
        const QPoint from = Inside(shape, s.b, s.c), to = Inside(shape, s.d, s.e);
        QTest::mousePress(&f().Form, Qt::LeftButton, {}, from);
        QTest::mouseMove(&f().Form, (from + to) / 2);
        QTest::mouseMove(&f().Form, to);
        QTest::mouseRelease(&f().Form, Qt::LeftButton, {}, to);
        return;
      }
      case Step::Key: {
        const Qt::Key key = kKeys[s.a];
        QTest::keyClick(f().Form.windowHandle(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return;
      }
      case Step::ChooseName: {
        QListWidget& list = f().FileListBox1.Widget();
        if (!f().FileListBox1.Visible() || list.count() == 0) return;
        const QRect item = list.visualItemRect(list.item(s.a % list.count()));
        if (s.d)
          QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
        else
          QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
        return;
      }
      case Step::MoveBar: {
        ScrollBar& bar = s.a == 0 ? f().sb_Cols : f().sb_wdh;
        if (bar.Visible()) bar.Widget().setValue(s.b);
        return;
      }
      case Step::Second:
        if (f().Timer1.Running()) Timer1Timer(f());
        return;
      case Step::PaintRight:
        PaintRight(s.a);
        return;
      case Step::PaintTheRest:
        PaintTheRest();
        return;
    }
  }

  // The cells of the exercise shown whose colour the solution still wants (a continue
  // exercise's coloured cells are given, not painted).
  std::vector<std::pair<int, int>> Wanted() {
    const AppState& s = f().s;
    std::vector<std::pair<int, int>> cells;
    if (s.AppMode != msPainting && s.AppMode != msDone) return cells;
    for (int r = 0; r < s.Geo.RowCount; ++r)
      for (int c = 0; c < s.Geo.ColCount; ++c) {
        const TColor held = s.Exercise.PaintGrid[CellIndex(c, r)];
        if (held == s.SolutionGrid[CellIndex(c, r)]) continue;
        if (s.ExerciseKind == ekContinue && held != EmptyColor) continue;
        cells.emplace_back(c, r);
      }
    return cells;
  }

  // One wanted cell painted as a child who has understood paints it.
  void PaintRight(int which) {
    const std::vector<std::pair<int, int>> cells = Wanted();
    if (cells.empty()) return;
    const auto [c, r] = cells[static_cast<std::size_t>(which) % cells.size()];
    if (TakeColour(f().s.SolutionGrid[CellIndex(c, r)])) PressAt(f().sh_SGemalt, c, r);
  }

  // Every cell whose colour the solution still wants is pressed, its colour taken first from a
  // template cell of that colour (a continue exercise's from a coloured cell of its painting).
  void PaintTheRest() {
    const AppState& s = f().s;
    if (s.AppMode != msPainting && s.AppMode != msDone) return;
    if (SheetReady(s.Exercise)) return;
    wantedFinish_ = true;
    // A press anywhere first, with the right button: a painting that wants nothing more is
    // finished by it.
    PressAt(f().sh_SGemalt, 0, 0, Qt::RightButton);
    for (int r = 0; r < s.Geo.RowCount; ++r)
      for (int c = 0; c < s.Geo.ColCount; ++c) {
        const TColor want = s.SolutionGrid[CellIndex(c, r)];
        if (s.Exercise.PaintGrid[CellIndex(c, r)] == want || SheetReady(s.Exercise)) continue;
        if (!TakeColour(want)) {
          wantedFinish_ = false;  // a colour no cell shows (a designer's odd repeat width)
          return;
        }
        PressAt(f().sh_SGemalt, c, r);
      }
  }

  // Takes the colour from a cell that shows it: false when no cell does. Whether the colour
  // taken is the one shown is for the presses that follow to tell.
  bool TakeColour(TColor want) {
    const AppState& s = f().s;
    if (s.PaintColor == want) return true;
    for (int r = 0; r < s.Geo.RowCount; ++r)
      for (int c = 0; c < s.Geo.ColCount; ++c) {
        if (f().sh_Vorlage.Visible() && s.Pattern.Cells[CellIndex(c, r)] == want) {
          PressAt(f().sh_Vorlage, c, r);
          return true;
        }
        if (s.ExerciseKind == ekContinue && want != EmptyColor &&
            s.Exercise.PaintGrid[CellIndex(c, r)] == want) {
          PressAt(f().sh_SGemalt, c, r);
          return true;
        }
      }
    return false;
  }

  void PressAt(const Shape& grid, int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    const TGeometry& g = f().s.Geo;
    QTest::mouseClick(
        &f().Form, button, {},
        grid.Rect().topLeft() + QPoint(c * g.CellW + g.CellW / 2, r * g.CellH + g.CellH / 2));
  }

  std::string Untruth(bool paintedTheRest) {
    TForm1& form = f();
    if (auto r = WindowShowsTheState(form); !r) return std::string("(a) ") + r.message();
    if (auto r = CountersAndClockAgree(form); !r) return std::string("(b) ") + r.message();
    if (paintedTheRest && wantedFinish_ && !SheetReady(form.s.Exercise))
      return "(c) the remaining cells were painted and the exercise is not finished";
    wantedFinish_ = false;
    if (auto r = RestFinishes(form); !r) return std::string("(c) ") + r.message();
    if (auto r = NothingReactsWhereNothingIsDrawn(form); !r)
      return std::string("(d) ") + r.message();
    if (form.s.FocusShown && form.s.Focus != FocusPlace::None && !FocusOnScreen(form))
      return "(d) the keyboard's focus is on a place the screen does not show";
    if (form.s.FocusMode != form.s.AppMode)
      return "(d) the keyboard's focus was not placed on the screen shown";
    if (form.s.FocusShown == form.Form.FocusRings().empty())
      return "(d) the focus frame is not shown as the focus says";
    return {};
  }

  // On the model: the exercise shown, with every cell the solution wants pressed in its colour,
  // is finished, unless a continue exercise holds a given cell the solution does not want.
  static ::testing::AssertionResult RestFinishes(TForm1& form) {
    const AppState& s = form.s;
    if ((s.AppMode != msPainting && s.AppMode != msDone) || SheetReady(s.Exercise))
      return ::testing::AssertionSuccess();
    TExercise ex = s.Exercise;
    const TExerciseRules rules = RulesOf(s);
    // A painting that wants nothing more is finished by the first press anywhere.
    TakeCellColour(ex, 0, 0);
    for (int r = 0; r < s.Geo.RowCount; ++r)
      for (int c = 0; c < s.Geo.ColCount; ++c) {
        const TColor want = s.SolutionGrid[CellIndex(c, r)];
        if (ex.PaintGrid[CellIndex(c, r)] == want) continue;
        if (s.ExerciseKind == ekContinue && ex.PaintGrid[CellIndex(c, r)] != EmptyColor)
          return ::testing::AssertionSuccess();
        PressCell(ex, rules, want, c, r);
      }
    if (!FinishIfComplete(ex, rules))
      return ::testing::AssertionFailure()
             << "painting the rest would not finish the exercise (" << s.PatternName.toStdString()
             << ", kind " << int(s.ExerciseKind) << ", phase " << int(s.Exercise.Phase) << ", "
             << int(s.Geo.ColCount) << " x " << int(s.Geo.RowCount) << ")";
    return ::testing::AssertionSuccess();
  }

  int width_, height_;
  std::unique_ptr<ProgramHarness> h_;
  bool wantedFinish_ = false;
  std::map<TAppMode, int> visits_;
  int finished_ = 0;
};

std::vector<Step> RandomSteps(std::uint32_t seed, int count) {
  std::mt19937 rng(seed);
  auto pm = [&rng] { return static_cast<int>(rng() % 1000); };
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) {
    Step s{};
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 35) {
      s.kind = Step::ClickShape;
      s.a = static_cast<int>(rng() % 64);
      s.b = pm();
      s.c = pm();
      s.d = rng() % 6 == 0 ? 1 + static_cast<int>(rng() % 2) : 0;
    } else if (roll < 41) {
      s.kind = Step::ClickPlace;
      s.b = pm();
      s.c = pm();
      s.d = static_cast<int>(rng() % 3);
    } else if (roll < 48) {
      s.kind = Step::DragOnShape;
      s.a = static_cast<int>(rng() % 2);  // the two grids
      s.b = pm();
      s.c = pm();
      s.d = pm();
      s.e = pm();
    } else if (roll < 66) {
      s.kind = Step::Key;
      s.a = static_cast<int>(rng() % std::size(kKeys));
    } else if (roll < 73) {
      s.kind = Step::ChooseName;
      s.a = static_cast<int>(rng() % 8);
      s.d = rng() % 4 == 0;
    } else if (roll < 77) {
      s.kind = Step::MoveBar;
      s.a = static_cast<int>(rng() % 2);
      s.b = 1 + static_cast<int>(rng() % 20);
    } else if (roll < 82) {
      s.kind = Step::Second;
    } else if (roll < 94) {
      s.kind = Step::PaintRight;
      s.a = static_cast<int>(rng() % 1000);
    } else {
      s.kind = Step::PaintTheRest;
    }
    s.answers = static_cast<std::uint32_t>(rng());
    steps.push_back(s);
  }
  return steps;
}

// The first untruth a walk of these steps meets, with the number of its step (1 on); none: 0.
// Where the walk went is told when asked.
std::pair<int, std::string> FirstUntruth(int width, int height, const std::vector<Step>& steps,
                                         bool tellVisits = false) {
  Walk walk(width, height);
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (std::string untruth = walk.Do(steps[i]); !untruth.empty())
      return {static_cast<int>(i) + 1, untruth};
  if (tellVisits) std::printf("random walk: steps ended on %s\n", walk.Visits().c_str());
  return {0, {}};
}

// The steps up to the failing one, cut down (delta debugging) while a walk of them still meets
// an untruth, within a time.
std::vector<Step> Shortest(int width, int height, std::vector<Step> steps) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  std::size_t parts = 2;
  while (steps.size() > 1 && std::chrono::steady_clock::now() < until) {
    const std::size_t chunk = (steps.size() + parts - 1) / parts;
    bool cut = false;
    for (std::size_t start = 0; start < steps.size() && !cut; start += chunk) {
      std::vector<Step> rest(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
      rest.insert(
          rest.end(),
          steps.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, steps.size())),
          steps.end());
      const auto [at, untruth] = FirstUntruth(width, height, rest);
      if (at == 0) continue;
      rest.resize(static_cast<std::size_t>(at));
      steps = rest;
      parts = std::max<std::size_t>(parts - 1, 2);
      cut = true;
    }
    if (!cut) {
      if (parts >= steps.size()) break;
      parts = std::min(steps.size(), parts * 2);
    }
  }
  return steps;
}

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

}  // namespace

TEST(RandomWalk, TheScreenTellsTheTruthAfterEveryStep) {
  const QStringList size =
      qEnvironmentVariable("ZIMBALU_WALK_SIZE", QStringLiteral("800x600")).split(QLatin1Char('x'));
  ASSERT_EQ(size.size(), 2);
  const int width = size[0].toInt(), height = size[1].toInt();
  const auto seed = static_cast<std::uint32_t>(EnvInt("ZIMBALU_WALK_SEED", 20261217));
  const int count = EnvInt("ZIMBALU_WALK_STEPS", 1500);
  std::printf("random walk: %dx%d at ratio %.2g, seed %u, %d steps\n", width, height,
              qApp->devicePixelRatio(), seed, count);
  const std::vector<Step> steps = RandomSteps(seed, count);
  const auto [at, untruth] = FirstUntruth(width, height, steps, true);
  if (at == 0) return;
  std::printf("random walk: after step %d: %s; looking for a shorter road\n", at, untruth.c_str());
  std::fflush(stdout);
  std::vector<Step> failing(steps.begin(), steps.begin() + at);
  const std::vector<Step> shortest = Shortest(width, height, failing);
  std::ostringstream report;
  report << "seed " << seed << ": after step " << at << " of " << count << ": " << untruth
         << "\nthe shortest road found, " << shortest.size() << " steps ("
         << FirstUntruth(width, height, shortest).second << "):";
  for (const Step& s : shortest) report << "\n  " << Describe(s);
  ADD_FAILURE() << report.str();
}
