/*
 * Builds a large preference file in memory as XML text, line by line, with the same bytes for the
 * same target size. A short head and the map of applications come first; then whole tablets are
 * added until the text has reached the target. Each tablet holds one transducer entry per
 * application, and each entry a tip and an eraser block with a pressure curve. Everything is
 * appended to one string through a shared builder, and all random values come from one generator
 * passed down by reference, so adding, removing or moving a draw changes the values after it.
 */
#include "synthetic_preferences.h"

#include <concepts>
#include <cstdint>
#include <random>

namespace {

// Used for the application map and for each tablet's transducers alike, so every
// ApplicationAssociated number has its AppID entry.
constexpr int ApplicationCount = 200;

// Appends to a string it does not own, which must outlive it. Nothing is escaped and no tag is
// matched: callers pass text that is already valid XML and close what they open.
class TBuilder {
public:
  explicit TBuilder(std::string& Out) : Out(Out) {}

  void Line(int Depth, const std::string& Text) {
    Out.append(static_cast<std::size_t>(Depth) * 2, ' ');
    Out += Text;
    // Lines end in CR LF whatever the platform, so the result has to be written in binary mode;
    // text mode on Windows would double the CR.
    Out += "\r\n";
  }
  void Value(int Depth, const std::string& Name, const std::string& Type, const std::string& Text) {
    Line(Depth, "<" + Name + " type=\"" + Type + "\">" + Text + "</" + Name + ">");
  }

private:
  std::string& Out;
};

std::string Num(std::integral auto Value) {
  return std::to_string(Value);
}

// Writes one tip or eraser block, taking three random numbers in a fixed order: curve shape, upper
// threshold, lower threshold. Resolution must be at least 2, or Middle is 0 and the remainder
// below divides by zero.
void Settings(TBuilder& B, int Depth, const char* Tag, const char* Button, int Resolution, std::mt19937& Random) {
  const int Soft = static_cast<int>(Random() % 1000) - 500;
  const int Middle = Resolution / 2;
  B.Line(Depth, std::string("<") + Tag + ">");
  B.Line(Depth + 1, "<ButtonFunction type=\"integer\" name=\"Click\">1</ButtonFunction>");
  B.Value(Depth + 1, "ClickForce", "integer", Num(Resolution / 16));
  B.Value(Depth + 1, "ButtonName", "string", Button);
  B.Value(Depth + 1, "PressureResolution", "integer", Num(Resolution));
  B.Value(Depth + 1, "UpperPressureThreshold", "integer", Num(Resolution - static_cast<int>(Random() % 50)));
  B.Value(Depth + 1, "LowerPressureThreshold", "integer", Num(Random() % 40));
  // The middle point lies mirrored about the centre: with Resolution 8191, Middle is 4095, and a
  // Soft of 200 gives "0 0 3895 4295 8191 8191". The remainder keeps the point inside the range;
  // at 1023 Middle is 511, still above the largest Soft, so there it changes nothing.
  B.Value(Depth + 1, "PressureCurveControlPoint", "string",
          "0 0 " + Num(Middle - Soft % Middle) + " " + Num(Middle + Soft % Middle) + " " + Num(Resolution) + " " +
              Num(Resolution));
  B.Line(Depth + 1, "<DoubleClickDistance type=\"integer\" unit=\"px\">4</DoubleClickDistance>");
  B.Line(Depth + 1, "<DoubleClickTime type=\"integer\" unit=\"ms\">500</DoubleClickTime>");
  B.Value(Depth + 1, "TiltEnabled", "bool", "1");
  B.Line(Depth + 1, "<PressureSmoothing type=\"integer\" min=\"0\" max=\"4\">2</PressureSmoothing>");
  B.Line(Depth, std::string("</") + Tag + ">");
}

// The entry of one of the tablet's two pens (a Pro Pen 2 and, in every third
// application, a Pro Pen 3D), told by its TransducerID as the driver tells it.
void Transducer(TBuilder& B, int Index, int Application, int Resolution, std::mt19937& Random) {
  const int Depth = 4;
  const bool Second = Application % 3 == 2;
  // This serial number is random for each entry; the one inside TransducerID is fixed for each
  // pen, so entries of the same pen share it.
  B.Line(Depth, "<Transducer" + Num(Index) + " Kind=\"Pro Pen\" SerialNumber=\"0x" + Num(Random() % 100000000) + "\">");
  B.Line(Depth + 1, "<TransducerID type=\"map\">");
  B.Value(Depth + 2, "Design", "integer", "1");
  B.Value(Depth + 2, "SerialNumber", "integer", Second ? "50535682" : "173856391");
  B.Value(Depth + 2, "Type", "integer", Second ? "526402" : "2114");
  B.Line(Depth + 1, "</TransducerID>");
  B.Value(Depth + 1, "TransducerName", "string", "\\~82:0");
  B.Value(Depth + 1, "TransducerType", "integer", Second ? "526402" : "2114");
  B.Value(Depth + 1, "ApplicationAssociated", "integer", Num(Application));
  Settings(B, Depth + 1, "TransducerTipButtonSettings", "Tip", Resolution, Random);
  Settings(B, Depth + 1, "TransducerEraserSettings", "Eraser", Resolution, Random);
  B.Line(Depth + 1, "<SideSwitchArray>");
  B.Line(Depth + 2, "<SideSwitch0 Position=\"lower\"><SwitchFunction type=\"integer\">3</SwitchFunction>"
                    "<Modifier type=\"string\"></Modifier></SideSwitch0>");
  B.Line(Depth + 2, "<SideSwitch1 Position=\"upper\"><SwitchFunction type=\"integer\">2</SwitchFunction>"
                    "<Modifier type=\"string\">Alt</Modifier></SideSwitch1>");
  B.Line(Depth + 1, "</SideSwitchArray>");
  B.Value(Depth + 1, "TiltSensitivity", "integer", Num(30 + Random() % 40));
  B.Line(Depth, "</Transducer" + Num(Index) + ">");
}

void Tablet(TBuilder& B, int Index, std::mt19937& Random) {
  // Even tablets get 8191 and odd ones 1023, so a file small enough to hold one tablet has only
  // the finer range.
  const int Resolution = Index % 2 == 0 ? 8191 : 1023;
  B.Line(2, "<Tablet" + Num(Index) + " Model=\"PTH-" + Num(600 + Index) + "\">");
  B.Value(3, "TabletName", "string", "Synthetic Tablet " + Num(Index));
  B.Value(3, "Orientation", "integer", "0");
  B.Line(3, "<MappingArray>");
  B.Line(4, "<Mapping0 Screen=\"all\"><ScreenArea Left=\"0\" Top=\"0\" Right=\"2560\" Bottom=\"1440\"/>"
            "<TabletArea Left=\"0\" Top=\"0\" Right=\"44800\" Bottom=\"29600\"/></Mapping0>");
  B.Line(3, "</MappingArray>");
  B.Line(3, "<ExpressKeyArray>");
  for (int Key = 0; Key < 8; ++Key)
    B.Line(4, "<ExpressKey" + Num(Key) +
                  " Side=\"left\"><KeyFunction type=\"integer\">5</KeyFunction>"
                  "<Keystroke type=\"string\">Ctrl+" +
                  std::string(1, static_cast<char>('A' + Key)) + "</Keystroke></ExpressKey" + Num(Key) + ">");
  B.Line(3, "</ExpressKeyArray>");
  B.Line(3, "<TabletTransducerArray>");
  // The loop number serves as both the entry's index and its application: Transducer5 belongs to
  // AppID5.
  for (int Application = 0; Application < ApplicationCount; ++Application)
    Transducer(B, Application, Application, Resolution, Random);
  B.Line(3, "</TabletTransducerArray>");
  B.Line(2, "</Tablet" + Num(Index) + ">");
}

} // namespace

// TargetBytes is a lower bound, not an exact size: the last tablet is always finished and the
// closing tags follow. A target of 0 still gives a complete document, with an empty TabletArray.
std::string GenerateSyntheticPreferences(std::size_t TargetBytes) {
  std::string Out;
  // Leaves an eighth and 4 KB of room for the overshoot, so a large text is seldom moved while it
  // grows.
  Out.reserve(TargetBytes + TargetBytes / 8 + 4096);
  TBuilder B(Out);
  // The fixed seed makes every run measure the same input.
  std::mt19937 Random(20260314);
  B.Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  B.Line(0, "<PenTabletSettings FileVersion=\"6.4.2\">");
  B.Line(1, "<GlobalSettings>");
  B.Value(2, "ShowBatteryWarning", "bool", "1");
  B.Line(2, "<RadialMenuDelay type=\"integer\" unit=\"ms\">350</RadialMenuDelay>");
  B.Line(1, "</GlobalSettings>");
  B.Line(1, "<ApplicationMap>");
  for (int Application = 0; Application < ApplicationCount; ++Application) {
    // The driver names each program by its full path; the entry for all other applications by none.
    const std::string LongName = Application == 0 ? std::string()
                                                  : "C:\\Program Files\\Application " + Num(Application) +
                                                        "\\application" + Num(Application) + ".exe";
    B.Line(2, "<AppID" + Num(Application) + ">");
    B.Value(3, "ApplicationFlags", "integer", "0");
    B.Value(3, "ApplicationLongName", "string", LongName);
    B.Value(3, "ApplicationName", "string", "Application " + Num(Application));
    B.Value(3, "ApplicationSecondaryId", "string", "");
    B.Line(2, "</AppID" + Num(Application) + ">");
  }
  B.Line(1, "</ApplicationMap>");
  B.Line(1, "<TabletArray>");
  // The size is checked only between tablets, and the head written so far counts towards it.
  for (int Index = 0; Out.size() < TargetBytes; ++Index)
    Tablet(B, Index, Random);
  B.Line(1, "</TabletArray>");
  B.Line(0, "</PenTabletSettings>");
  return Out;
}
