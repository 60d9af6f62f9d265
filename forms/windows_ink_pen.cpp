#include "windows_ink_pen.h"

#include <QWidget>

#include <windows.h>

std::optional<TInkPen> ReadInkPen(unsigned PointerId) {
  // Looked up, not linked: a Windows (or Wine) without it still starts the program.
  using TGetPointerPenInfo = BOOL(WINAPI*)(UINT32, POINTER_PEN_INFO*);
  static const auto GetPenInfo = reinterpret_cast<TGetPointerPenInfo>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetPointerPenInfo")));
  POINTER_PEN_INFO Info{};
  if (!GetPenInfo || !GetPenInfo(PointerId, &Info))
    return std::nullopt;
  TInkPen Pen;
  Pen.Screen = {Info.pointerInfo.ptPixelLocation.x, Info.pointerInfo.ptPixelLocation.y};
  if (Info.penMask & PEN_MASK_PRESSURE)
    Pen.Pressure = Info.pressure / 1024.0;
  // An inverted pen is one whose eraser end is down before it touches.
  Pen.Eraser = (Info.penFlags & (PEN_FLAG_ERASER | PEN_FLAG_INVERTED)) != 0;
  Pen.InContact = (Info.pointerInfo.pointerFlags & POINTER_FLAG_INCONTACT) != 0;
  return Pen;
}

TWindowsInkPen::TWindowsInkPen(const QWidget& Surface, TPenSink& Sink, TInkReader Read)
    : Surface(Surface), Sink(Sink), Read(std::move(Read)) {}

bool TWindowsInkPen::nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) {
  if (Type != "windows_generic_MSG")
    return false;
  const auto* Msg = static_cast<const MSG*>(Message);
  TPenPhase Phase;
  switch (Msg->message) {
  case WM_POINTERDOWN:
    Phase = TPenPhase::Press;
    break;
  case WM_POINTERUPDATE:
    Phase = TPenPhase::Move;
    break;
  case WM_POINTERUP:
  // Out of reach, or taken by another window, while it pressed: the stroke ends too.
  case WM_POINTERLEAVE:
  case WM_POINTERCAPTURECHANGED:
    Phase = TPenPhase::Release;
    break;
  default:
    return false;
  }
  if (!Surface.isVisible() || Msg->hwnd != reinterpret_cast<HWND>(Surface.window()->winId()))
    return false;
  const std::optional<TInkPen> Pen = Read(GET_POINTERID_WPARAM(Msg->wParam));
  if (!Pen)
    return false;
  // The window's client area in its own pixels, then Qt's.
  POINT Client{Pen->Screen.x(), Pen->Screen.y()};
  ScreenToClient(Msg->hwnd, &Client);
  const QPointF At =
      Surface.mapFrom(Surface.window(), QPointF(Client.x, Client.y) / Surface.window()->devicePixelRatioF());
  if (Phase == TPenPhase::Press && !Surface.rect().contains(At.toPoint()))
    return false;
  Sink.TakePen(Phase, At, Pen->Pressure, Pen->Eraser, Pen->InContact);
  // Qt and Windows go on with the message: the pen also works the buttons.
  return false;
}
