#pragma once

#include "engine/Vek.h"
#include "ui/MainForm.h"

namespace vek {

// The fields of the special anchor, one edit each, in the order of the edits.
inline constexpr double TVEKSpecialAnchor::*kSpecialAnchorFields[TMainForm::kSpecialSizeEditCount] =
    {
        &TVEKSpecialAnchor::H,       &TVEKSpecialAnchor::B,     &TVEKSpecialAnchor::B2,
        &TVEKSpecialAnchor::T,       &TVEKSpecialAnchor::R,     &TVEKSpecialAnchor::C_nom_i,
        &TVEKSpecialAnchor::C_nom_e, &TVEKSpecialAnchor::Phi,   &TVEKSpecialAnchor::I,
        &TVEKSpecialAnchor::O,       &TVEKSpecialAnchor::D_con, &TVEKSpecialAnchor::El_con,
        &TVEKSpecialAnchor::A,       &TVEKSpecialAnchor::D_1,   &TVEKSpecialAnchor::A_Sp_S,
        &TVEKSpecialAnchor::D_w,     &TVEKSpecialAnchor::A_sp,  &TVEKSpecialAnchor::B_sp,
        &TVEKSpecialAnchor::A_tp,    &TVEKSpecialAnchor::T_tp,  &TVEKSpecialAnchor::D_s,
        &TVEKSpecialAnchor::S,       &TVEKSpecialAnchor::N_t,   &TVEKSpecialAnchor::H_t,
        &TVEKSpecialAnchor::B_t,     &TVEKSpecialAnchor::T_t,   &TVEKSpecialAnchor::G_t,
        &TVEKSpecialAnchor::C_t,     &TVEKSpecialAnchor::El_t,  &TVEKSpecialAnchor::L_t,
        &TVEKSpecialAnchor::S_t_t_t, &TVEKSpecialAnchor::D_L,   &TVEKSpecialAnchor::d_J,
        &TVEKSpecialAnchor::L_ws,
};

}  // namespace vek
