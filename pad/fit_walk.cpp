#include "fit_walk.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace {

// What each round asks for, as a whole sentence.
const std::array<const char*, 3> RoundAsks = {
    //: The test pad's "Fit to my strokes", first round. %1: the round's number, %2: the number of rounds,
    //: %3: the strokes a round takes, %4: those drawn so far.
    QT_TRANSLATE_NOOP("TFitWalk", "Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes "
                                  "(%4 of %3 drawn)."),
    //: The second round; the numbers as in the first.
    QT_TRANSLATE_NOOP("TFitWalk", "Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn)."),
    //: The third round; the numbers as in the first.
    QT_TRANSLATE_NOOP("TFitWalk", "Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 "
                                  "drawn)."),
};

} // namespace

void TFitWalk::AddStroke(const TPenStroke& Stroke) {
  if (Finished() || Stroke.Samples.empty())
    return;
  std::vector<float>& Forces = All.Rounds[std::size_t(Round)];
  for (const TPenSample& Sample : Stroke.Samples)
    Forces.push_back(Sample.Force);
  if (++Drawn == StrokesPerRound) {
    ++Round;
    Drawn = 0;
  }
}

void TFitWalk::Back() {
  // With strokes drawn, the round stays and is only emptied; otherwise the index steps back first,
  // so a finished walk goes from 3 to 2, a valid index into Rounds.
  if (Drawn == 0 && Round > 0)
    --Round;
  All.Rounds[std::size_t(Round)].clear();
  Drawn = 0;
}

std::string TFitWalk::Prompt() const {
  if (Finished())
    return QCoreApplication::translate("TFitWalk", "All three rounds are drawn.").toStdString();
  return QCoreApplication::translate("TFitWalk", RoundAsks[std::size_t(Round)])
      .arg(Round + 1)
      .arg(FitRounds.size())
      .arg(StrokesPerRound)
      .arg(Drawn)
      .toStdString();
}
