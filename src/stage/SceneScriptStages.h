// The scripted stages whose moments do not fit a row (CXGameUIStage_SceneScriptStages.cpp); the stage table
// names them in its steps.
#pragma once

#include "stage/SceneScriptRows.h"

namespace scene_script {

// These functions share the signature of XCustom::pfn, so a stage's step list can hold their
// addresses; a changed parameter list would no longer fit that pointer. Each takes the stage
// object and the frame state by reference. The frame's parameter array is zeroed at the start of
// every call, so anything a function must remember from one frame to the next cannot be kept
// there.
void RunStage4(CXGameUIStage& stage, XSceneFrame& f);
void RunStage11(CXGameUIStage& stage, XSceneFrame& f);
void RunStage5(CXGameUIStage& stage, XSceneFrame& f);
void RunStage7(CXGameUIStage& stage, XSceneFrame& f);
void RunStage8(CXGameUIStage& stage, XSceneFrame& f);
void RunStage47(CXGameUIStage& stage, XSceneFrame& f);
void RunStage75(CXGameUIStage& stage, XSceneFrame& f);
void RunStage26(CXGameUIStage& stage, XSceneFrame& f);
void RunStage29(CXGameUIStage& stage, XSceneFrame& f);
void RunStage30(CXGameUIStage& stage, XSceneFrame& f);
void RunStage32(CXGameUIStage& stage, XSceneFrame& f);
void RunStage35(CXGameUIStage& stage, XSceneFrame& f);
void RunStage36(CXGameUIStage& stage, XSceneFrame& f);
void RunStage77(CXGameUIStage& stage, XSceneFrame& f);
void RunStage90(CXGameUIStage& stage, XSceneFrame& f);
void RunStage100(CXGameUIStage& stage, XSceneFrame& f);
void RunStage114(CXGameUIStage& stage, XSceneFrame& f);
void RunStage152(CXGameUIStage& stage, XSceneFrame& f);
void RunStage160(CXGameUIStage& stage, XSceneFrame& f);
void RunStage170(CXGameUIStage& stage, XSceneFrame& f);

} // namespace scene_script
