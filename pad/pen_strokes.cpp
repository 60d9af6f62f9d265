/*
 * Records strokes sample by sample, with the peaks and the count updated together in Note.
 */
#include "pen_strokes.h"

#include <algorithm>

void TPenStrokes::Begin(TPenSample First, bool Eraser) {
  All.push_back({Eraser, {}});
  Drawing = true;
  Peak = 0;
  // Note appends to All.back(), so the stroke must already be there.
  Note(First);
}

void TPenStrokes::Add(TPenSample Next) {
  if (Drawing)
    Note(Next);
}

void TPenStrokes::Clear() {
  All.clear();
  Drawing = false;
  Peak = 0;
  Count = 0;
}

void TPenStrokes::Note(TPenSample Sample) {
  All.back().Samples.push_back(Sample);
  Peak = std::max(Peak, Sample.Force);
  Highest = std::max(Highest, Sample.Force);
  ++Count;
}
