-- Step 3 of the upgrade, first part: the country table takes longer names and a column for the EU's own codes.
-- The second part fills them in a batch of its own, which sees the new column.

alter table [kra] alter column [nazwa] nvarchar(50) not null;

alter table [kra] add [ue] nvarchar(2) null;
