#pragma once

#include "layout/window_layout.h"

// One table per window, named after its form.
const WindowLayout& frmMainLayout();
const WindowLayout& frmIdouLayout();
const WindowLayout& frmRotateLayout();
const WindowLayout& frmScaleLayout();
const WindowLayout& frmTaishoLayout();
const WindowLayout& frmSetteiLayout();
const WindowLayout& frmEditLayout();
const WindowLayout& frmLoadLayout();
const WindowLayout& frmSaveLayout();
const WindowLayout& frmHelpLayout();
const WindowLayout& HistoryWindowLayout();

// The history window's texts beyond its layout: the row of the history's start, which its list
// shows first, and each control's tooltip.
inline constexpr const char16_t* kHistoryStartRow = u"はじめ";
struct LayoutTip {
    const char* control;
    const char16_t* tip;
};
const std::vector<LayoutTip>& HistoryWindowTips();
