#pragma once

#include "core/hub/data_manager.h"
#include "engine/ui/scroll_view.h"

namespace game {

/// One piece of equipment in the book: its number, and its picture once it has been collected.
class BookEntry : public Component {
public:
    Ref<Image> targetImg;
    Ref<Text> targetText;
    /// Lights up behind a piece that has been collected.
    Ref<Graphic> ground;

    void Init(int idx, bool collected, Sprite picture) const;
};

/// The page of one kind of equipment. Its object's children are the entries, in the order of the table.
class BookPage : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// Shown for the frame before the page is filled.
    Ref<Object> loadingImg;
    /// Stands for a piece that has not been collected.
    Sprite emptySrpite;
    /// How much has been collected.
    Ref<Image> gauge;
    Ref<Text> countText;

protected:
    using Pictures = Sprite (DataManager::*)(int) const;

    BookPage(int PlayerFields::*highest, Pictures pictures) : mHighest(highest), mPictures(pictures) {}

private:
    void OnShow() override { Start(SetShop()); }
    void OnHide() override { loadingImg->Hide(); }
    Routine SetShop();
    void InitILL() const;

    /// Every piece up to the best one bought counts as collected.
    int PlayerFields::*mHighest;
    Pictures mPictures;
};

class WeaponIllustratedBook : public BookPage {
public:
    WeaponIllustratedBook() : BookPage(&PlayerFields::buyHeightWeapon, &DataManager::GetWeaponSpriteILLData) {}
};

class SheildIllustratedBook : public BookPage {
public:
    SheildIllustratedBook() : BookPage(&PlayerFields::buyHeightSheild, &DataManager::GetSheildSpriteILLData) {}
};

class HelmetIllustratedBook : public BookPage {
public:
    HelmetIllustratedBook() : BookPage(&PlayerFields::buyHeightHelmet, &DataManager::GetHelmetSpriteILLData) {}
};

class CloakIllustratedBook : public BookPage {
public:
    CloakIllustratedBook() : BookPage(&PlayerFields::buyHeightCloak, &DataManager::GetCloakSpriteILLData) {}
};

class WeaponILLBtn : public BookEntry {};
class SheildILLBtn : public BookEntry {};
class HelmetILLBtn : public BookEntry {};
class CloakILLBtn : public BookEntry {};

}  // namespace game
