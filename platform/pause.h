// Fixed waits of the long commands, as a seam so tests record them instead of waiting.
#pragma once

class TPause {
public:
  virtual ~TPause() = default;
  virtual void Sleep(int Milliseconds) = 0;
};
