#include "windows_ink_pen.h"

#include "form_test_pad.h"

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

TWindowsInkPen::TWindowsInkPen(TPenPad& Pad, TInkReader Read) : Pad(Pad), Read(std::move(Read)) {}

bool TWindowsInkPen::nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) {
  if (Type != "windows_generic_MSG")
    return false;
  const auto* Msg = static_cast<const MSG*>(Message);
  TPenPad::TPenPhase Phase;
  switch (Msg->message) {
  case WM_POINTERDOWN:
    Phase = TPenPad::TPenPhase::Press;
    break;
  case WM_POINTERUPDATE:
    Phase = TPenPad::TPenPhase::Move;
    break;
  case WM_POINTERUP:
  // Out of reach, or taken by another window, while it pressed: the stroke ends too.
  case WM_POINTERLEAVE:
  case WM_POINTERCAPTURECHANGED:
    Phase = TPenPad::TPenPhase::Release;
    break;
  default:
    return false;
  }
  if (!Pad.isVisible() || Msg->hwnd != reinterpret_cast<HWND>(Pad.window()->winId()))
    return false;
  const std::optional<TInkPen> Pen = Read(GET_POINTERID_WPARAM(Msg->wParam));
  if (!Pen)
    return false;
  // The window's client area in its own pixels, then Qt's.
  POINT Client{Pen->Screen.x(), Pen->Screen.y()};
  ScreenToClient(Msg->hwnd, &Client);
  const QPointF At = Pad.mapFrom(Pad.window(), QPointF(Client.x, Client.y) / Pad.window()->devicePixelRatioF());
  if (Phase == TPenPad::TPenPhase::Press && !Pad.rect().contains(At.toPoint()))
    return false;
  Pad.TakePen(Phase, At, Pen->Pressure, Pen->Eraser, Pen->InContact);
  // Qt and Windows go on with the message: the pen also works the buttons.
  return false;
}
