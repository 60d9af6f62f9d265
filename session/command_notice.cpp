#include "command_notice.h"

#include "prompts.h"

void TellNotices(TPrompts& Prompts, const std::vector<TNotice>& Notices) {
  for (const TNotice& Notice : Notices) {
    if (Notice.Kind == TNotice::TKind::Error)
      Prompts.ShowError(Notice.Caption, Notice.Text, Notice.Details);
    else
      Prompts.ShowMessage(Notice.Text);
  }
}
