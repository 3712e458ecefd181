#include "game/ui/battle/VideoMark.h"

#include "game/services/AdsManager.h"

namespace sky {

void VideoMark::OnEnable() {
  // The ads manager registers itself as a static instance, not as a scene service.
  const AdsManager* ads = AdsManager::Instance();
  if (!ads || ads->VideosPayAtOnce()) node()->SetActive(false);
}

}  // namespace sky
