// The strokes drawn on the test pad, kept as the pen's forces rather than
// pixels, so that they can be drawn again through another curve.
#pragma once

#include <cstddef>
#include <vector>

// One event of the pen: where (in the pad's logical pixels) and how hard, as
// a fraction of full force. Twelve bytes: an hour at 300 events a second
// stays near 13 MB.
struct TPenSample {
  float X = 0;
  float Y = 0;
  float Force = 0;
};

struct TPenStroke {
  bool Eraser = false;
  std::vector<TPenSample> Samples;
};

class TPenStrokes {
public:
  // A new stroke with its first sample.
  void Begin(TPenSample First, bool Eraser);
  // The next sample of the stroke in progress; ignored when none is.
  void Add(TPenSample Next);
  void End() { Drawing = false; }
  void Clear();

  bool IsDrawing() const { return Drawing; }
  const std::vector<TPenStroke>& Strokes() const { return All; }
  // The highest force of the last stroke, and of every stroke since the pad
  // was opened (Clear keeps the latter: it is the session's).
  float LastPeak() const { return Peak; }
  float HighestForce() const { return Highest; }
  std::size_t SampleCount() const { return Count; }

private:
  void Note(TPenSample Sample);

  std::vector<TPenStroke> All;
  bool Drawing = false;
  float Peak = 0;
  float Highest = 0;
  std::size_t Count = 0;
};
