// The projects of the golden suite, built through the project library and saved as the
// program saves them. Together they cover every size, both versions, adjustable or not,
// both washer types, every wind procedure and every way of choosing size and length,
// with few components: most have one size and one length, so one variant each.
#include "GoldenProjects.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "project/ProjectFile.h"

namespace vek::golden {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A fixed date keeps the files byte for byte the same (1 June 2026).
constexpr double kProjectDate = 46174;

using enum TVEKAnchorVersion;

enum class TWind {
  DIRECT,                 // area loads entered directly
  DETACHED_CONSERVATIVE,  // free-standing, conservative coefficients
  DETACHED_SHIELDED,      // free-standing, shielding wall known
  BUILDING_CONSERVATIVE,  // building wall, conservative coefficients
  BUILDING_AREA,          // building wall, area and building proportions known
};

// One design case; Size 0 lets the search choose the size, Length NaN the length.
struct TCase {
  const char* Position;
  int Size;
  TVEKAnchorVersion Version;
  bool Adjustable;
  bool StandardWasher;
  TWind Wind;
  double Length;
};

void SetWind(TVek& vek, TWind wind, TVEKWindZone zone, TVEKRegion region,
             TVEKBuildingHeight height) {
  vek.SetW_International(wind == TWind::DIRECT);
  if (wind == TWind::DIRECT) {
    return;
  }
  vek.SetWindZone(zone);
  vek.SetRegion(region);
  vek.SetBuildingHeight(height);
  vek.SetQ_p(TVek::IdentifyQp(zone, region, height));
  const bool detached = wind == TWind::DETACHED_CONSERVATIVE || wind == TWind::DETACHED_SHIELDED;
  vek.SetDetached(detached);
  vek.SetConservativeAssumptionDetached(wind != TWind::DETACHED_SHIELDED);
  vek.SetConservativeAssumptionNotDetached(wind != TWind::BUILDING_AREA);
  if (wind == TWind::DETACHED_SHIELDED) {
    vek.SetX_w(3.5);
    vek.SetH_w(2.0);
    vek.SetH_g(12);
  } else if (wind == TWind::BUILDING_AREA) {
    vek.SetBuildingArea(u'A');
    vek.SetBuilding_h(14);
    vek.SetBuilding_d(10);
  }
}

std::unique_ptr<TVek> MakeDesignCase(const TCase& c) {
  auto vek = std::make_unique<TVek>(c.Size == 0 ? 1 : c.Size);
  vek->SetModelAutomatic(c.Size == 0);
  vek->SetAnchorVersion(c.Version);
  vek->SetModalityAdjustable(c.Adjustable);
  vek->SetZLineStandard(c.StandardWasher);
  if (std::isnan(c.Length)) {
    vek->SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
  } else {
    vek->SetModelLengthMethod(TVEKModelLength::INPUT);
    vek->SetModelSpecialLength(c.Length);
  }
  SetWind(*vek, c.Wind, TVEKWindZone::WZ_2, TVEKRegion::INLAND,
          TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
  return vek;
}

// Calculates as the calculate command does, so that the file carries an assigned
// variant and opening it recalculates.
void Calculate(TVek& vek) {
  vek.CalculateDB();
  vek.SetState(TVEKSignal::ASSIGN);
}

void Add(TVekProject& project, const TCase& c, std::unique_ptr<TVek> vek) {
  auto component = std::make_unique<TVekComponent>(std::move(vek), c.Position,
                                                   std::string("Wand ") + c.Position, 2);
  project.AddVekComponent(component);
}

TVekProject NewProject(const char* name) {
  TVekProject project;
  project.SetProject(name);
  project.SetCompany("Golden");
  project.SetDate(kProjectDate);
  return project;
}

// Sizes 1 to 8 with one fixed size each, and the search over sizes.
TVekProject Anchors() {
  TVekProject project = NewProject("Anchors");
  const TCase cases[] = {
      {"S1", 1, NORMAL, true, true, TWind::DIRECT, kNaN},
      {"S2", 2, ATTIKA, false, false, TWind::DETACHED_CONSERVATIVE, 600},
      {"S3", 3, NORMAL, false, true, TWind::BUILDING_CONSERVATIVE, 450},
      {"S4", 4, ATTIKA, true, false, TWind::DETACHED_SHIELDED, 700},
      {"S5", 5, NORMAL, true, false, TWind::BUILDING_AREA, 800},
      {"S6", 6, ATTIKA, false, true, TWind::DIRECT, 950},
      {"S7", 7, NORMAL, false, false, TWind::DETACHED_SHIELDED, 650},
      {"S8", 8, ATTIKA, true, true, TWind::BUILDING_AREA, 550},
      {"AUTO", 0, NORMAL, false, true, TWind::DIRECT, kNaN},
      {"AUTO-L", 0, ATTIKA, true, false, TWind::DETACHED_CONSERVATIVE, 700},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TVek> vek = MakeDesignCase(c);
    const std::string position = c.Position;
    if (position == "S2") {
      // Live loads, B500NR reinforcement and a galvanised dowel in uncracked concrete.
      vek->SetH_1k(0.5);
      vek->SetA_1z(300);
      vek->SetV_1k(1.0);
      vek->SetA_1y(100);
      vek->SetIsRebarNr(true);
      vek->SetFixturesSpecialScrews(false);
      vek->SetFixturesStainlessSteel(false);
      vek->SetAnchoringBaseCrackedConcrete(false);
    } else if (position == "S7") {
      vek->SetH_2k(0.8);
      vek->SetA_2z(200);
      vek->SetV_2k(0.6);
      vek->SetA_2y(50);
      vek->SetDelta_T(40);
    } else if (position == "AUTO") {
      // A tall, thick panel that the small sizes cannot carry.
      vek->SetH_br(2200);
      vek->SetF(180);
    }
    Calculate(*vek);
    if (position == "S1") {
      // The engineer's own choice, which opening keeps: the longest length.
      vek->SetAssignedVek(vek->GetVEKModelResultDB()->OrdinalKeys().back());
      vek->SetState(TVEKSignal::ASSIGN);
    }
    Add(project, c, std::move(vek));
  }
  return project;
}

// What only the admin mode opens: the special anchor and a length above 950 mm, which
// size 8 caps at its largest length.
TVekProject AdminAnchors() {
  TVekProject project = NewProject("Admin");
  const TCase cases[] = {
      {"SK", 9, NORMAL, true, true, TWind::DIRECT, 600},
      {"SK-A", 9, ATTIKA, false, false, TWind::BUILDING_CONSERVATIVE, 800},
      {"S8-LONG", 8, NORMAL, false, true, TWind::DIRECT, 1000},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TVek> vek = MakeDesignCase(c);
    Calculate(*vek);
    Add(project, c, std::move(vek));
  }
  return project;
}

}  // namespace

void WriteGoldenProjects(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  SaveProjectToFile(Anchors(), folder / "anchors.vek");
  SaveProjectToFile(AdminAnchors(), folder / "admin.vek");
}

}  // namespace vek::golden
