#pragma once
// The trigger contacts of one scene. Once a frame it finds which colliders overlap where their
// nodes are now and tells both sides of every pair that began (OnTriggerEnter2D), persists
// (OnTriggerStay2D) or ended (OnTriggerExit2D); a collider that leaves play ends its contacts
// with exits at once. Messages go to every component on a collider's node, each side getting the
// other collider, in a fixed order: exits, then enters, then stays, each by the pair of the
// colliders' first-live order. Stays go only to the components whose kind handles them, and a
// node where nothing handles enters and exits is passed over for those (judged as the update
// begins; a handler adding a listener makes every side worth a call again).
//
// Layers: each collider sits on one named layer and names the layers it meets; a pair is tested
// only when one side meets the other's layer, so shapes nobody listens to (bullets crossing a
// warning ring, say) cost nothing past the sweep. A collider that names none meets every layer.
// In the sweep only seekers (shapes that meet a layer in play) look ahead at every neighbour; a
// shape that meets none looks only at the seekers ahead of it, and one that no seeker meets
// either is left out of the sweep altogether.
//
// Broadphase: sort-and-sweep along y (the arena's long side) over an order kept from the last
// frame, so re-sorting is nearly free while things move smoothly. A seeker taller than half the
// spread of the shapes' bottoms (a side wall) would look at almost everything in the sweep: it is
// kept out of it and tested against every shape in one plain pass. A crowd (where the last sweep
// looked at many neighbours a shape) is cut into strips along x and each strip swept on its own,
// so a shape looks only at its neighbours across its own strips; a pair in several strips
// together is taken in the one where their overlap on x begins; a crowd's strips are scanned four
// shapes at a time from columns of their fields. Where the seekers are few (a handful among
// many bullets), none of this pays: each seeker tests every shape's bounds and layers, eight at
// a time (AVX2; without it the sweep serves), and the sweep's order is made afresh when the
// seekers come back in number. The spans carry the circles, groups and node tags, so most pairs
// are settled without looking at the shapes; boxes and shapes that may share a body get a closer
// look. Pairs are kept as a sorted list; the frame's pairs are sorted on their ranks (counted by
// rank when they are many) and merged with it, so which strip found a pair never shows, nothing
// is hashed and nothing allocates once the lists have grown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Scene.h"

namespace sky {

class Collider2D;

class ContactSystem : public SceneSystem {
 public:
  explicit ContactSystem(Scene& p_scene);

  void Run(FramePhase p_phase) override;

  /// The colliders in play whose shapes overlap the circle where their nodes are now, in the
  /// order they first went live. Clears p_out first; returns how many.
  size_t OverlapCircle(Vec2 p_center, float p_radius, std::vector<Collider2D*>& p_out) const;
  /// Whether the two are in contact: they overlapped at the last update and neither has left
  /// play since.
  bool IsTouching(const Collider2D* p_a, const Collider2D* p_b) const;
  /// Pairs in contact now.
  size_t contactCount() const { return _touching; }
  /// Colliders in play, counting those that joined since the last update.
  size_t colliderCount() const { return _alive + _pending.size(); }

  /// With p_allowed (the default), the frames with few seekers test every shape where the
  /// processor has the wide scan; without, every frame sweeps. Both find the same pairs: tests
  /// run each way.
  void ScanAllWhenFew(bool p_allowed) { _scanAllAllowed = p_allowed; }

  /// Every layer at once: what a collider meets unless told otherwise.
  static constexpr uint32_t kAllLayers = ~0u;
  /// The bit of the layer named p_name ("Default" is the first); a name past the 32 a scene can
  /// hold is logged and gets no bit, so that collider meets nothing by its layer.
  uint32_t LayerBit(std::string_view p_name);
  /// The bits of a comma-separated list of layer names; the empty list is none.
  uint32_t LayerBits(std::string_view p_names);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  enum class Phase : uint8_t { Enter, Stay, Exit };
  enum class Side : uint8_t { Lo, Hi };
  // What every frame reads of a collider that never changes while it is in play, kept here so
  // the frame's passes load the collider and its node side by side instead of one after the other.
  struct Proxy {
    Collider2D* collider;
    Node* node;
    uint64_t serial;
    bool alive;
    bool reportedBadShape;
  };
  struct Pair {
    uint32_t lo, hi;  // ranks, lo < hi
  };
  struct Contact {
    uint32_t lo, hi;
    Phase phase;      // what this frame's update found
    bool loBegun;     // that side was told the pair began, so it is owed an exit
    bool hiBegun;
    bool ended;       // exit given (or the enter was called off): nothing more for this pair
    uint8_t hears;    // what each side's components handle as the update began: lo, then hi << 2
  };
  struct SweepItem {
    float minY;
    uint32_t rank;
  };
  // All the sweep asks of a shape, so the pairs it finds are final but for boxes and bodies.
  struct Span {
    float minY, maxY, minX, maxX;
    float x, y, radius;  // centre; a box's radius is endless
    uint32_t layer, meets;
    uint32_t seekerAt;  // the first seeker after it in its strip's list of seekers
    uint32_t nodeTag;   // from its node's address: different tags are different nodes
    uint8_t firstStrip;  // the strip of its left edge
    uint8_t group;
    bool box;
  };
  static_assert(sizeof(Span) == 48);
  /// The frame's strips: count of them, equally wide from low on x at scale strips a unit.
  struct Strips {
    uint32_t count;
    float low, scale;
    uint32_t Of(float p_x) const;
  };
  // About this many shapes to a strip, and no more strips than this; strips only once the sweep
  // looks at more than kCrowded neighbours a shape.
  static constexpr size_t kPerStrip = 128, kMostStrips = 8, kCrowded = 16;
  static_assert(kMostStrips <= 256, "a span keeps its first strip in a byte");

  // Called by colliders and bodies as they go live and stop being live.
  void Add(Collider2D* p_collider);
  void Remove(Collider2D* p_collider);
  void AddBody(const Node* p_node);
  void RemoveBody(const Node* p_node);

  void ApplyMembership();
  /// Places every shape; with p_columns, also fills the rank blocks and the list of maybe-seekers
  /// for FindPairsAmongFew, else what each side hears.
  void UpdateShapes(bool p_columns);
  template <bool kColumns> void PlaceShapes();
  /// Logs, once, that the shape of rank p_rank is at no finite place.
  void ReportUnplaced(size_t p_rank);
  /// Whether this frame's seekers are few enough for each to test every shape (see FindPairsAmongFew).
  bool FewSeekers();
  /// With few seekers, each tests every shape, eight at a time from blocks by rank: cheaper than
  /// keeping the sweep's order for a handful of seekers among many bullets. The sweep's order
  /// is sorted afresh when the seekers come back in number.
  void FindPairsAmongFew();
  /// Writes to _candidates the ranks that may meet the seeker of rank p_rank (a seeker met
  /// by another only from the first of the two); how many.
  size_t ScanRanks(uint32_t p_rank);
  void SortSweep();
  void FindPairs();
  /// False when the shapes are too few or too close together on x for strips to pay.
  bool SplitIntoStrips(float p_lowX, float p_highX);
  /// One strip's shapes in sweep order, and among them the seekers (those that meet a layer in
  /// play), again in sweep order.
  /// What the sweep's scan reads of a list of spans, a column a field, so that it can test
  /// several at once; a few entries past the end may be read and are never used.
  struct Columns {
    std::vector<float> minY, minX, maxX;
    std::vector<uint32_t> layer, meets, strip;
    void Fill(const std::vector<Span>& p_spans);
  };
  static constexpr size_t kColumnPad = 4;
  /// Eight shapes' bounds and layers, by rank, for the frames with few seekers (their spans then
  /// hold only what the closer look needs): the scan reads each field of eight at once, and
  /// placing a shape writes one block. Lanes past the last shape meet nothing.
  struct alignas(32) RankBlock {
    float minY[8], maxY[8], minX[8], maxX[8];
    uint32_t layer[8], meets[8];
  };
  // Few seekers below the first (entering that path), and no longer past the second: between
  // them the frame goes the way the last one went, as leaving the sweep costs its order.
  static constexpr size_t kFewSeekers = 24, kFewSeekersMost = 32;
  struct StripList {
    const Span* spans;
    const Columns* columns;  // or none: the scan reads the spans
    const uint32_t* ranks;
    size_t begin, end;
    const Span* seekers;
    const Columns* seekerColumns;
    const uint32_t* seekerRanks;
    size_t seekersEnd;
  };
  /// What one shape looks for in the scan.
  struct Seeking {
    float maxY, minX, maxX;
    uint32_t layer, meets, strip;
    bool startsHere;
    /// Whether p_b may meet the shape sought for: their boxes overlap on x and one side meets
    /// the other's layer. No branches: which pass is a coin toss the processor can't predict.
    bool MayMeet(const Span& p_b) const {
      const bool meet = ((meets & p_b.layer) | (p_b.meets & layer)) != 0;
      return (p_b.maxX >= minX) & (p_b.minX <= maxX) & meet;
    }
  };
  static Seeking SeekingFrom(const Span& p_a, uint32_t p_strip) {
    return {p_a.maxY, p_a.minX, p_a.maxX, p_a.layer, p_a.meets, p_strip, p_a.firstStrip == p_strip};
  }
  /// Writes to p_out the indices from p_first on (before p_stop, bottoms no higher than the
  /// seeker's top) that overlap it on x, share a layer either side meets and belong to its
  /// strip; how many, with how many it looked at added to p_scanned.
  static size_t ScanSpans(const Span* p_spans, size_t p_first, size_t p_stop, const Seeking& p_seeking,
                          uint32_t* p_out, size_t& p_scanned);
  /// The same over columns, four at a time: for crowds, whose lists are long enough to pay for
  /// the columns. Writes up to kColumnPad past its last candidate.
  static size_t Scan(const Columns& p_columns, size_t p_first, size_t p_stop, const Seeking& p_seeking,
                     uint32_t* p_out, size_t& p_scanned);
  /// Finds the pairs in p_list that strip p_strip owns; how many neighbours it looked at.
  template <bool kColumns> size_t SweepStrip(const StripList& p_list, uint32_t p_strip);
  /// The pairs of the seekers too tall for the sweep, with every shape and with each other.
  void FindLongPairs();
  /// Of p_count candidates (indices into p_spans and p_ranks) that may meet the span p_a of rank
  /// p_rank and overlap it on y, keeps the pairs that touch: not of one group nor of one body,
  /// their shapes overlapping. Uses p_candidates as room to work in.
  void KeepTouching(uint32_t p_rank, const Span& p_a, const Span* p_spans, const uint32_t* p_ranks,
                    uint32_t* p_candidates, size_t p_count);
  /// Up to this many pairs are sorted, or looked through, directly rather than counted by rank.
  static constexpr size_t kFewPairs = 64;
  void SortPairs();
  void MergeContacts();
  void Deliver();
  void EndContactsOf(uint32_t p_rank);
  /// Ends the contact at p_index, with its exits, unless it has ended already.
  void EndContact(uint32_t p_index);
  void BuildAdjacency();
  void Send(size_t p_contact, Side p_side, Phase p_phase);
  const Node* BodyOf(const Node* p_node) const;
  /// The shape of rank p_rank, of span p_span.
  WorldShape ShapeOf(uint32_t p_rank, const Span& p_span) const;
  /// Room for p_more pairs after those found so far.
  Pair* FoundRoom(size_t p_more);
  /// What the components on the node of rank p_rank handle: kHearsStay, kHearsEnterExit.
  uint8_t HearsOf(uint32_t p_rank) const;
  /// The body of the shape of rank p_rank, found once a frame.
  const Node* BodyAt(uint32_t p_rank);
  const Contact* FindContact(uint32_t p_lo, uint32_t p_hi) const;

  Scene& _scene;
  std::vector<Proxy> _proxies;  // in play, by rank (first-live order); dead ones until the next update
  std::vector<Proxy> _proxiesNext;
  std::vector<Collider2D*> _pending;  // joined since the last update
  std::vector<uint32_t> _remap;       // old rank -> new rank while membership changes
  std::vector<uint32_t> _newRanks;
  std::vector<WorldShape> _shapes;  // by rank, this frame; boxes only
  std::vector<Span> _ranked;        // the same as spans
  std::vector<const Node*> _bodyOf;  // null until a pair needs it
  bool _anyBodies = false;
  uint32_t _layersPresent = 0;  // the layers of the shapes in play, and those they meet
  uint32_t _layersMet = 0;
  static constexpr uint8_t kHearsStay = 1, kHearsEnterExit = 2;
  std::vector<uint8_t> _hearsOf;  // by rank, as the update began, in the frames that sweep
  uint64_t _hearersSeen = 0;      // the scene's count of trigger hearers added, then
  std::vector<std::string> _layerNames{"Default"};
  std::vector<const Node*> _bodies;  // nodes with a live Rigidbody2D, sorted (one per body)
  size_t _mayMeet = 0;  // shapes that meet some layer, in play or not: at least the seekers
  bool _amongFew = false;        // this frame tests every shape against the few seekers
  bool _scanAllAllowed = true;
  std::vector<RankBlock> _rankBlocks;
  std::vector<uint32_t> _fewSeekers;  // ranks of the shapes that meet some layer, among few
  std::vector<uint32_t> _rankIds;     // 0, 1, 2...: the ranks of _ranked's entries
  std::vector<SweepItem> _sweep;     // ranks by the bottom of their bounds; stale among few
  bool _sweepStale = false;
  std::vector<SweepItem> _sweepNew;
  std::vector<SweepItem> _sweepMerged;
  std::vector<Span> _spans;  // bounds in sweep order, packed for the sweep
  Columns _stripColumns, _stripSeekerColumns;  // with SSE2 only
  std::vector<uint32_t> _spanRank;
  std::vector<Span> _seekers;  // the spans that meet a layer in play, in sweep order
  std::vector<uint32_t> _seekerRank;
  std::vector<Span> _longSpans;  // seekers too tall for the sweep (see FindPairs)
  std::vector<uint32_t> _longRank;
  Strips _strips{1, 0.0f, 0.0f};
  size_t _lastScanned = 0;            // neighbours the last sweep looked at
  std::vector<uint32_t> _stripStart;  // per strip, into the two below; one more at the end
  std::vector<uint32_t> _stripFill;
  std::vector<Span> _stripSpans;      // strip by strip, each in sweep order
  std::vector<uint32_t> _stripRank;
  std::vector<uint32_t> _stripSeekerStart;  // per strip, into the two below; one more at the end
  std::vector<Span> _stripSeekers;
  std::vector<uint32_t> _stripSeekerRank;
  std::vector<uint32_t> _candidates;  // strip indices met by one span
  std::vector<Pair> _found;   // overlapping this frame, in sweep order: the first _foundCount
  std::vector<Pair> _sorted;  // the same by (lo, hi)
  size_t _foundCount = 0;
  std::vector<uint32_t> _bucket;  // counts and cursors of the sort, on the higher rank
  std::vector<uint32_t> _bucketLo;  // and on the lower
  std::vector<Contact> _contacts;  // sorted by (lo, hi)
  std::vector<Contact> _next;
  std::vector<uint32_t> _enters;  // indices in _contacts
  std::vector<uint32_t> _exits;
  std::vector<uint32_t> _stays;  // stays with a side that heard stays as the update began
  std::vector<uint32_t> _adjStart;  // per rank, into _adj (built on demand), one more at the end
  std::vector<uint32_t> _adj;
  bool _adjacencyReady = false;
  bool _membershipChanged = false;
  uint64_t _nextSerial = 1;
  size_t _alive = 0;
  size_t _touching = 0;
};

}  // namespace sky
