/*
 * Finds names by binary search in tables sorted by id, with one template serving both pens and
 * tablets.
 */
#include "wacom_names.h"

#include "wacom_names_table.h"

#include <algorithm>
#include <span>

namespace {

// The row of Rows (ascending by id) with this id, or none.
template <typename TRow, typename TId>
const TRow* FindRow(std::span<const TRow> Rows, TId Id) {
  // This gives the first row whose id is not below Id, which may be a larger one or the end. With
  // ids 2, 5 and 9, a search for 6 lands on 9, so the id is compared again.
  const auto Found =
      std::lower_bound(Rows.begin(), Rows.end(), Id, [](const TRow& Row, TId Wanted) { return Row.Id < Wanted; });
  return Found != Rows.end() && Found->Id == Id ? &*Found : nullptr;
}

} // namespace

std::optional<std::string_view> StylusName(std::uint32_t Type) {
  const TWacomStylusRow* Row = FindRow(WacomStylusRows(), Type);
  if (Row == nullptr)
    return std::nullopt;
  return Row->Name;
}

bool StylusIsEraser(std::uint32_t Type) {
  const TWacomStylusRow* Row = FindRow(WacomStylusRows(), Type);
  return Row != nullptr && Row->Eraser;
}

std::optional<std::string_view> TabletNameForProduct(std::uint16_t ProductId) {
  const TWacomTabletRow* Row = FindRow(WacomTabletRows(), ProductId);
  if (Row == nullptr)
    return std::nullopt;
  return Row->Name;
}

std::uint16_t ProductIdOfSensor(std::int64_t SensorId) {
  // Masking the unsigned form works on the bits of negative values too: -1 gives 0xFFFF.
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(SensorId) & 0xFFFFU);
}
