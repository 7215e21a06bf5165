/*
 * Fills a page of the equipment book each time it is shown, one frame late so that the loading
 * image can appear first.
 */
#include "shops/books/book_page.h"

#include <algorithm>

namespace game {

void BookEntry::Init(int idx, bool collected, Sprite picture) const {
    targetText->Set(fmt::format("{:03}", idx + 1));
    targetImg->sprite = std::move(picture);
    ground->SetEnabled(collected);
}

Routine BookPage::SetShop() {
    scrollRect->inertia = false;
    loadingImg->Show();
    co_await NextFrame();
    InitILL();
    loadingImg->Hide();
    scrollRect->inertia = true;
}

void BookPage::InitILL() const {
    const int total = object().ChildCount();
    // The record holds an index from 0: a best piece of 4 gives 5 collected, entries 0 to 4. The
    // cap keeps the count within the page.
    const int collected = std::min(Record().*mHighest + 1, total);
    for (int i = 0; i < total; ++i) {
        object().Child(i).Find<BookEntry>()->Init(i, i < collected,
                                                  i < collected ? (Hub().*mPictures)(i + 1) : emptySrpite);
    }
    gauge->SetFill(static_cast<float>(collected) / static_cast<float>(total));
    countText->Set(fmt::format("{} / {}", collected, total));
}

}  // namespace game
