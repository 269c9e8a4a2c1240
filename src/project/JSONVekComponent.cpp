/*
 * Converts one project component to and from its file form: SetJSONData copies the component's
 * values and its design case, and CreateVekComponent rebuilds a component from them.
 */
#include "project/JSONVekComponent.h"

#include "project/ProjectFileErrors.h"
#include "project/VekProject.h"

namespace vek {

void TJSONVekComponent::SetJSONData(const TVekComponent& component) {
  FComponent = component.GetComponent();
  // A component without a design case stores none, which CreateVekComponent then refuses.
  FVek = component.GetVek() ? std::make_unique<TJSONVek>(*component.GetVek()) : nullptr;
  FPosition = component.GetPosition();
  FQuantity = component.GetQuantity();
}

std::unique_ptr<TVekComponent> TJSONVekComponent::CreateVekComponent() const {
  if (!FVek) {
    throw ELoadProjectError(ReasonText("ReasonMember", {"\"FVek\""}) + ": " +
                            ReasonText("ReasonDesignCaseMissing"));
  }
  // The stored mark is trimmed here, so that the project's duplicate check compares marks without
  // surrounding blanks.
  auto component = std::make_unique<TVekComponent>(FVek->CreateVek(),
                                                   TrimmedPositionMark(FPosition), FComponent, 1);
  // A quantity below 1 leaves the 1.
  component->SetQuantity(FQuantity);
  return component;
}

}  // namespace vek
