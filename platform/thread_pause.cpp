/*
 * Blocks the calling thread; zero or a negative time returns at once.
 */
#include "thread_pause.h"

#include <QThread>

void TThreadPause::Sleep(int Milliseconds) {
  // Cast to unsigned long, a negative value would become an enormous wait.
  if (Milliseconds > 0)
    QThread::msleep(static_cast<unsigned long>(Milliseconds));
}
