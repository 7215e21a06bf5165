#pragma once

#include "core/prelude.h"

namespace game {

class SoundPlay;

/// Fills with each tap. Once full it starts a fever, in which every shot is critical and the hero attacks unasked.
/// The gauge is kept in the record; a fever ends with its scene.
class FeverGuage : public Component {
public:
    Ref<Image> feverGuageImg;
    Ref<SoundPlay> feverSound;
    /// Shown during a fever.
    Ref<Object> feverAni;

    /// For each tap, before its attack.
    void FeverUp();
    void FeverOn();
    void FeverOff();

private:
    void OnShow() override;
    void OnHide() override;
    void SetGauge(float value) const;
};

}  // namespace game
